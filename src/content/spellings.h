#pragma once
// The glossary of her spellings: where a word can be written in kana or in
// kanji, her lines write it one way. Each row gives the spelling she uses
// and the other spellings of the same word; the content tests flag any of
// those in her lines (the few lines the rules give word for word keep
// their own spelling).

#include <QStringView>
#include <array>

namespace mirel::content {

struct Spelling {
    QStringView ours;
    std::array<QStringView, 4> others;   // the unused ones are empty
};

// clang-format off
inline constexpr Spelling kSpellings[] = {
    {u"おさんぽ",   {u"お散歩", u"おさん歩"}},
    {u"ねむい",     {u"眠い", u"眠く", u"眠た", u"眠っ"}},
    {u"今日",       {u"きょう"}},
    {u"似合う",     {u"にあう", u"にあわ", u"にあっ", u"にあい"}},
    {u"きく",       {u"聞い", u"聞か", u"聞き", u"聞く"}},
    {u"きこえる",   {u"聞こ", u"聴"}},
    {u"おでかけ",   {u"お出かけ", u"お出掛け"}},
    {u"いっしょ",   {u"一緒"}},
    {u"ありがとう", {u"有難う", u"有り難う"}},
    {u"かわいい",   {u"可愛"}},
    {u"たのしい",   {u"楽しい", u"楽しか", u"楽しく", u"楽しみ"}},
    {u"ひと休み",   {u"一休み", u"ひとやすみ"}},
    {u"おうち",     {u"お家"}},
};
// clang-format on

}   // namespace mirel::content
