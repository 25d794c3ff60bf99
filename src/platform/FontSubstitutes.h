#pragma once

// The window's design fonts are Windows fonts. Where they are missing, the narrow metric-compatible
// families stand in for them, so that labels fit the places laid out for them.
void InstallFontSubstitutes();
