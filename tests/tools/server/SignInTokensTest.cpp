// The two kinds of token: the player's ID token the server checks, and the session token it hands out.
#include <gtest/gtest.h>

#include <string>

#include "support/CloudTestKit.h"
#include "tools/server/Hmac.h"
#include "tools/server/IdToken.h"
#include "tools/server/SessionTokens.h"

namespace {

using server::IdToken;
using server::SessionTokens;

// The key is the first argument and the text the second, and the digest comes back as 64 lowercase
// hex digits. Swapped arguments or uppercase output would fail here.
TEST(Hmac, MatchesTheKnownAnswerOfHmacSha256) {
    // RFC 4231, test case 2: the client and the server must agree with every other implementation.
    EXPECT_EQ(server::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

struct ShapeCase {
    std::string token;
    bool readable;
};

class IdTokenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Parse judges the shape alone. The one readable case carries a MAC of 64 letters b that no key
// made, and it still parses; the signature and the expiry are separate questions, put to
// SignedWith and FreshAt.
TEST_P(IdTokenShapeTest, ReadsOnlyTheShapeTheGameMakes) {
    EXPECT_EQ(IdToken::Parse(GetParam().token).has_value(), GetParam().readable) << GetParam().token;
}

const std::string ID = std::string(32, 'a');
const std::string MAC = std::string(64, 'b');

// After the first, the cases each spoil a part of playerId.expiry.MAC: no MAC, no expiry, a sign,
// a letter, a fourth part, an expiry beyond the int64_t maximum of 9223372036854775807, uppercase
// hex, an id or MAC one digit short, and nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Tokens, IdTokenShapeTest,
    ::testing::Values(ShapeCase{ID + ".1798000600." + MAC, true}, ShapeCase{ID + ".1798000600", false},
                      ShapeCase{ID + "..." + MAC, false}, ShapeCase{ID + ".-5." + MAC, false},
                      ShapeCase{ID + ".+5." + MAC, false}, ShapeCase{ID + ".17x." + MAC, false},
                      ShapeCase{ID + ".1.2." + MAC, false},
                      ShapeCase{ID + ".9999999999999999999." + MAC, false},
                      ShapeCase{std::string(32, 'A') + ".1." + MAC, false},
                      ShapeCase{std::string(31, 'a') + ".1." + MAC, false},
                      ShapeCase{ID + ".1." + std::string(63, 'b'), false}, ShapeCase{"", false}));

TEST(IdToken, VerifiesWithTheKeyThatSignedItAndOnlyWhileFresh) {
    const cloudtest::Player player;
    const int64_t now = cloudtest::TestClock::START;
    const auto token = IdToken::Parse(player.IdToken(now + 600));
    ASSERT_TRUE(token);
    EXPECT_EQ(token->playerId, player.id);
    EXPECT_TRUE(token->SignedWith(player.secret));
    // A newly made player has a secret of its own, so the same token must fail under it.
    EXPECT_FALSE(token->SignedWith(cloudtest::Player().secret));

    struct Freshness {
        int64_t expiry;
        bool fresh;
    };
    // Both ends of the window count as fresh: a token still holds in the very second it expires,
    // and one that expires 3600 s ahead is accepted. At 3601 s it is refused, which caps how far
    // ahead an expiry may be set.
    for (const Freshness c : {Freshness{now, true}, Freshness{now - 1, false}, Freshness{now + 3600, true},
                              Freshness{now + 3601, false}}) {
        const auto timed = IdToken::Parse(player.IdToken(c.expiry));
        ASSERT_TRUE(timed);
        EXPECT_EQ(timed->FreshAt(now), c.fresh) << "expiry - now = " << c.expiry - now;
    }
}

TEST(SessionTokens, NameTheirUidUntilTheyExpireAndCannotBeAlteredOrMadeElsewhere) {
    const SessionTokens sessions(server::RandomHex(32));
    const std::string uid = cloudtest::Player().id;
    const int64_t now = cloudtest::TestClock::START;
    const std::string token = sessions.Issue(uid, now);

    EXPECT_EQ(sessions.Verify(token, now), uid);
    EXPECT_EQ(sessions.Verify(token, now + SessionTokens::LIFETIME_SECONDS), uid);
    EXPECT_FALSE(sessions.Verify(token, now + SessionTokens::LIFETIME_SECONDS + 1)) << "expired";

    EXPECT_FALSE(SessionTokens(server::RandomHex(32)).Verify(token, now)) << "another server's key";
    const std::string otherUid = cloudtest::Player().id;
    // Everything after the uid is kept, so the expiry and MAC are genuine and only the name
    // differs. This shows that the MAC covers the uid.
    EXPECT_FALSE(sessions.Verify(otherUid + token.substr(uid.size()), now)) << "uid swapped";
    // The text from the last dot on is the old MAC, now behind a later expiry, so the expiry must
    // be covered by the MAC too.
    const std::string later = uid + "." + std::to_string(now + 99999) + token.substr(token.rfind('.'));
    EXPECT_FALSE(sessions.Verify(later, now)) << "expiry pushed out";
    // The player's own ID token is not a session, though it has the same shape.
    const cloudtest::Player player;
    EXPECT_FALSE(sessions.Verify(player.IdToken(now + 600), now));
}

}  // namespace
