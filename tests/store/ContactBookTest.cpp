#include <gtest/gtest.h>

#include "store/ContactBook.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::DocFixture;

// The book reads both files once and must give exactly what the document
// gives brother by brother: packed phones, the address lines that hold
// something, an extension only when it belongs to the brother, nothing for
// a record the file has lost.
TEST(ContactBookCards, MatchTheDocumentsCardForEveryBrother) {
    DocFixture fx;
    COvDoc& doc = fx.start();
    const int cong = fx.addCongregation("Kallio");

    BrotherRecord full = DocFixture::brotherRecord("Aarne", "Aho", cong);
    full.address1 = "Kotikatu 1";
    full.address2 = "00100 Helsinki";
    full.phone = "040 123 4567";
    BrotherExtensionRecord ext;
    ext.phone3 = "09 765 4321";
    ext.email = "aarne@example.fi";
    const int a = fx.addBrother(full, ext);

    BrotherRecord shortOnes = DocFixture::brotherRecord("Bertil", "Berg", cong);
    shortOnes.address1 = "abc"; // too short to be an address line
    shortOnes.address2 = "Tie 5";
    shortOnes.phone = "12345"; // too short to be a phone
    const int b = fx.addBrother(shortOnes);
    const int c = fx.addBrother("Cecilia", "Candé", cong);

    ContactBook book(doc);
    for (int n : {a, b, c, 0, 9999}) EXPECT_EQ(book.card(n), doc.contactCard(n)) << "brother " << n;
    const ContactCard card = book.card(a);
    EXPECT_EQ(card.phones, 2);
    EXPECT_EQ(card.contacts[1], "09 765 4321");
    EXPECT_EQ(card.contacts[3], "aarne@example.fi");
    EXPECT_EQ(book.card(b).addressLines, 1);
    EXPECT_EQ(book.card(b).address[0], "Tie 5");

    // The brothers' file cut short after load: the lost records give empty
    // cards both ways, never bytes past the end.
    Bytes speakers = *fx.file(datafile::speakers);
    speakers.resize(speakers.size() - BrotherRecord::kSize / 2);
    fx.putFile(datafile::speakers, speakers);
    ContactBook cut(doc);
    for (int n : {a, b, c}) EXPECT_EQ(cut.card(n), doc.contactCard(n)) << "brother " << n;
}

} // namespace
} // namespace orvek
