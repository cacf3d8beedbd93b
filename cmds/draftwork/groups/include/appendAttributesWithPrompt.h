// Block-insertion helpers of the attribute tools: the attributes a new
// block reference gets from its block definition.
#pragma once

class OdDbBlockReference;

// Adds to the reference (in a drawing or not) one attribute for each
// non-constant attribute definition of its block, placed by the reference's
// block transform. With noPrompt the attributes hold the definitions'
// default values; otherwise each value is asked on the command line (Enter
// keeps the default). Non-zero on success, 0 when the block does not open
// or an input was cancelled.
int appendAttributesWithPrompt(OdDbBlockReference* reference, bool noPrompt);

// Whether the reference's block definition has attribute definitions;
// false when it cannot be opened.
bool blockHasAttributeDefinitions(const OdDbBlockReference* reference);
