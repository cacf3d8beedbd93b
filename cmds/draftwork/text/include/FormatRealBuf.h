// Real numbers as text in a buffer of 256 wide characters.
#pragma once

// hxdbRToS with the unit (-1 current, 1 scientific ...) and precision (-1
// current); its result.
int formatRealBuf256(int unit, int precision, double value, wchar_t* buffer);
