#pragma once
// A value read from a conversation file: nothing, a number or a text.

#include <QString>
#include <optional>

namespace mirel {

struct Variant {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;

    static Variant ofNumber(double n) { return {Kind::Number, n, {}}; }
    static Variant ofText(QString t) { return {Kind::Text, 0, std::move(t)}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    // The value as text: a number in its plain decimal form.
    QString toText() const;
    // The value as a whole number, if it is one or reads as one.
    std::optional<long long> toInteger() const;

    friend bool operator==(const Variant&, const Variant&) = default;
};

}   // namespace mirel
