/*
 * Tests the text helpers: conversion between UTF-8 and Windows-1252 (strict and lossy), lengths
 * and slices counted in characters, trimming and %n substitution, and case-insensitive equality
 * and ordering of names by the Finnish alphabet.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "store/Text.h"

namespace orvek {
namespace {

TEST(Text, everyWindows1252ByteRoundTrips) {
    std::string all;
    // Starts at 1, so the zero byte is left out; each of the other 255 bytes must come back
    // unchanged.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = cp1252ToUtf8(all);
    auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
    EXPECT_EQ(cp1252ToUtf8("\x80\xE4\xF6\xC5"), "€äöÅ");
}

TEST(Text, charactersOutsideWindows1252AreRefused) {
    // Ł has no Windows-1252 byte, so the strict conversion gives no value, while the lossy one
    // writes '?' in its place.
    EXPECT_FALSE(utf8ToCp1252("Łukasz"));
    EXPECT_EQ(firstUnrepresentable("Kyllä Łódź"), "Ł");
    EXPECT_TRUE(isCp1252Representable("Åström – “Möttönen” €"));
    EXPECT_EQ(utf8ToCp1252Lossy("aŁb"), "a?b");
}

TEST(Text, charactersAreCountedNotBytes) {
    // "Mäkelä" is eight UTF-8 bytes but six characters.
    EXPECT_EQ(charCount("Mäkelä"), 6u);
    EXPECT_EQ(leftChars("Mäkelä", 2), "Mä");
    EXPECT_EQ(leftChars("ab", 5), "ab");
}

TEST(Text, trimAndSubstitute) {
    EXPECT_EQ(trimText("  Aura  "), "Aura");
    EXPECT_EQ(trimText("   "), "");
    EXPECT_EQ(trimRight("a b  "), "a b");
    EXPECT_EQ(substitute("Soita %1 (%2) %1", "123", "x"), "Soita 123 (x) 123");
    // A '%' with no number after it stays as it is.
    EXPECT_EQ(substitute("100%", "x"), "100%");
}

TEST(Text, namesOrderByTheFinnishAlphabetIgnoringCase) {
    std::vector<std::string> names = {"öhman", "Zetterberg", "Äijälä", "åström", "aalto", "Ahonen", "Übel", "Ylönen"};
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; });
    // Ü sorts among the Y names, before "Ylönen", and å, ä and ö come after z; stable_sort keeps
    // names that compare equal in their input order.
    EXPECT_EQ(names, (std::vector<std::string>{"aalto", "Ahonen", "Übel", "Ylönen", "Zetterberg", "åström", "Äijälä",
                                               "öhman"}));
    // Leading and trailing spaces and letter case do not count.
    EXPECT_EQ(compareNames("  Aura", "AURA "), 0);
    EXPECT_LT(compareNames("Aura", "Auran"), 0);
    EXPECT_LT(compareNames("Virtanen, Anna", "Virtanen, Matti"), 0);
}

TEST(Text, caseInsensitiveEqualityCoversFinnishLetters) {
    EXPECT_TRUE(equalsIgnoreCase("ÄÄNEKOSKI", "äänekoski"));
    EXPECT_TRUE(equalsIgnoreCase("Åland", "åLAND"));
    EXPECT_FALSE(equalsIgnoreCase("Aura", "Äura"));
    EXPECT_TRUE(startsWithIgnoreCase("Mäkelä, Matti", "mÄK"));
    EXPECT_EQ(toUpperText("äö"), "ÄÖ");
    EXPECT_EQ(toLowerText("ÅÄÖ"), "åäö");
}

// The comparisons and the field writer take each character as its
// Windows-1252 byte ('?' when it has none, as a broken UTF-8 sequence) one
// by one: multi-byte characters count once, and the lengths that decide are
// characters, not bytes.
TEST(Text, comparisonsTakeEachCharacterAsItsWindows1252Byte) {
    // Ł and the literal '?' both become '?', so they match, and ó/Ó and ź/Ź match by case.
    EXPECT_TRUE(equalsIgnoreCase("Łódź", "?ÓDŹ"));
    EXPECT_TRUE(equalsIgnoreCase("a\xff", "A?"));
    EXPECT_FALSE(equalsIgnoreCase("Äb", "ä"));
    EXPECT_FALSE(equalsIgnoreCase("ä", "äb"));
    EXPECT_TRUE(startsWithIgnoreCase("Mäkelä", ""));
    EXPECT_FALSE(startsWithIgnoreCase("Ä", "äb"));
    // The accent of É decides only when the rest ties: "Émile" sorts after "Emile" but before
    // "Emilf".
    EXPECT_GT(compareNames("Émile", "Emile"), 0);
    EXPECT_LT(compareNames("Émile", "Emilf"), 0);
    EXPECT_LT(compareNames("Ärjä", "Ärjäb"), 0);
    EXPECT_EQ(compareNames(" Ärjä€ ", "ärjä€"), 0);

    std::uint8_t field[10] = {};
    // A 4-byte span takes only "Äijä" and the count is the bytes written; the 10-byte field below
    // takes all six characters, with Ł written as '?'.
    EXPECT_EQ(copyCp1252Lossy("Äijä€Ł", std::span(field, 4)), 4u);
    EXPECT_EQ(std::string(field, field + 4), "\xC4ij\xE4");
    EXPECT_EQ(copyCp1252Lossy("Äijä€Ł", field), 6u);
    EXPECT_EQ(std::string(field, field + 6), "\xC4ij\xE4\x80?");
}

} // namespace
} // namespace orvek
