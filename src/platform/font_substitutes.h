#pragma once
// The face names the windows ask for, resolved to installed fonts.

namespace mirel {

// Makes the requested Windows face names resolve to the installed Japanese
// fonts (the speech label asks for "ＭＳ Ｐゴシック").
void installFontSubstitutions();

}   // namespace mirel
