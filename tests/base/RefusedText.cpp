// Must not compile with any of the REFUSE_ macros set: such a text cannot be
// held in Windows-1252. Without one, it compiles.
#include "base/Texts.h"

#if defined(REFUSE_CYRILLIC)
constexpr TCp1252Text kText{"Привет"};
#elif defined(REFUSE_EMOJI)
constexpr TCp1252Text kText{"gut 😀"};
#elif defined(REFUSE_UNDEFINED_BYTE)
constexpr TCp1252Text kText{"\u0081"};
#elif defined(REFUSE_MALFORMED)
constexpr TCp1252Text kText{"ab\xE2\x80"};
#else
constexpr TCp1252Text kText{"„gut“ – €"};
#endif

int main() { return static_cast<int>(kText.View().size()); }
