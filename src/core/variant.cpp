/*
 * Converts a Variant to text or to a whole number.
 */
#include "core/variant.h"

#include <cmath>

namespace mirel {

QString Variant::toText() const
{
    switch (kind) {
    case Kind::Empty: return {};
    // Fifteen significant digits in the shorter of fixed or exponent form: 3.0 gives "3" and 1e20
    // gives "1e+20".
    case Kind::Number: return QString::number(number, 'g', 15);
    case Kind::Text: return text;
    }
    return {};
}

std::optional<long long> Variant::toInteger() const
{
    double value = number;
    // Empty counts as 0, while text that is not a number gives nullopt.
    if (kind == Kind::Empty)
        return 0;
    if (kind == Kind::Text) {
        bool ok = false;
        // Surrounding whitespace is trimmed, so " 2.5 " reads as 2.5 and then rounds half to even
        // to 2, while 3.5 gives 4.
        value = text.trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(value) || std::fabs(value) > 1e15)
        return std::nullopt;
    // Rounds half to even, as a whole-number conversion of a decimal does.
    return static_cast<long long>(std::nearbyint(value));
}

}   // namespace mirel
