// Small helpers of the whole module that the measuring commands own and
// many command families use: an angle into a caller's buffer of 256
// characters, and the annotative property of an object whose dimension
// style is annotative.
#pragma once

class OdDbEntity;

// Formats an angle in radians with hxdbAngToS into a buffer of 256 wide
// characters; unit and precision -1 ask for AUNITS and AUPREC. The
// formatter's status (-5001 without a buffer).
int formatAngleBuf256(double angle, int unitMode, int precision, wchar_t* buffer);

// For an entity that carries a dimension style (dimensions, leaders,
// tolerance frames): when that style is annotative and the entity knows
// the annotative protocol, gives it the dimension scale 1 / CANNOSCALE's
// factor (when there is a current scale) and makes it annotative. 5100, or
// -5001 when the style is not annotative or cannot be opened.
int applyStyleAnnotative(OdDbEntity* entity);
