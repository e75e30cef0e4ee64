/*
 * Walks shuffled rounds of pictures name by name and checks their order, their end and the change
 * to a new seed. WholeRound starts with an empty current name and feeds each picked name back into
 * NextInRound until a negative index ends the round. Only the seed and the current name pass from
 * one step to the next, so the list itself may change between two calls, and two tests do just
 * that. The last tests put ChooseInRound on top, which takes a new seed from its caller when a
 * round is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "saver/core/picture_round.h"

namespace {

std::vector<CString> Names(int count) {
    std::vector<CString> names;
    // The number makes each name distinct, so a set of shown names can be compared with the list
    // by size: 3 gives p0.pix, p1.pix and p2.pix.
    for (int i = 0; i < count; ++i) names.push_back(CString(("p" + std::to_string(i) + ".pix").c_str()));
    return names;
}

// The names of a round of `seed` from its start until it ends.
std::vector<std::string> WholeRound(const std::vector<CString>& names, uint32_t seed) {
    std::vector<std::string> shown;
    CString current;
    for (int next = NextInRound(names, current, seed); next >= 0; next = NextInRound(names, current, seed)) {
        current = names[static_cast<size_t>(next)];
        shown.push_back(current.str());
        // A round that repeated itself would loop for good. Stopping one name past the list's
        // size, at the fourth of three, lets the size checks fail instead.
        if (shown.size() > names.size()) break;
    }
    return shown;
}

TEST(PictureRound, ARoundShowsEveryPictureOnceThenEnds) {
    for (int count : {1, 2, 3, 50}) {
        const std::vector<CString> names = Names(count);
        const std::vector<std::string> shown = WholeRound(names, 12345);
        EXPECT_EQ(shown.size(), names.size()) << count;
        // The count alone would pass if one picture came twice and another was missed; the set
        // rules that out.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), names.size()) << count;
    }
}

TEST(PictureRound, SeedsShuffleDifferently) {
    const std::vector<CString> names = Names(20);
    EXPECT_NE(WholeRound(names, 1), WholeRound(names, 2));
    EXPECT_EQ(WholeRound(names, 7), WholeRound(names, 7));
}

TEST(PictureRound, EmptyAndRepeatedNamesAreShownOnceOrNever) {
    // Two empty names and a second a.pix leave two names to show out of five entries. The set
    // checks which ones, the size that neither came twice.
    const std::vector<CString> names = {"", "a.pix", "b.pix", "a.pix", ""};
    const std::vector<std::string> shown = WholeRound(names, 99);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), (std::set<std::string>{"a.pix", "b.pix"}));
    EXPECT_EQ(shown.size(), 2u);
}

TEST(PictureRound, PicturesAddedOrRemovedMidRoundLeaveTheOthersInPlace) {
    const uint32_t seed = 4242;
    std::vector<CString> names = Names(30);
    const std::vector<std::string> planned = WholeRound(names, seed);
    // Ten pictures into the round, one picture still ahead is removed and one added.
    CString current = planned[9].c_str();
    // Index 20 lies behind the current picture at index 9, so the removal touches only the part of
    // the round still to come.
    const std::string removed = planned[20];
    std::vector<CString> changed;
    for (const CString& name : names) {
        if (name.str() != removed) changed.push_back(name);
    }
    changed.push_back("new.pix");
    std::vector<std::string> rest;
    for (int next = NextInRound(changed, current, seed); next >= 0; next = NextInRound(changed, current, seed)) {
        current = changed[static_cast<size_t>(next)];
        rest.push_back(current.str());
    }
    // Of 30 planned pictures ten are shown, which leaves 20, and 19 once the removed one is taken
    // out.
    std::vector<std::string> expected(planned.begin() + 10, planned.end());
    expected.erase(std::find(expected.begin(), expected.end(), removed));
    std::vector<std::string> withoutNew = rest;
    withoutNew.erase(std::remove(withoutNew.begin(), withoutNew.end(), "new.pix"), withoutNew.end());
    EXPECT_EQ(withoutNew, expected) << "the others keep their order";
    // The new picture comes later in this round exactly when its place lies ahead.
    const bool ahead = PlaceInRound(seed, "new.pix") > PlaceInRound(seed, planned[9].c_str());
    // Whether the new name falls ahead depends on the seed, so the expected count is worked out
    // from the places and not fixed.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), "new.pix"), ahead ? 1 : 0);
}

TEST(PictureRound, ARemovedCurrentPictureStillMarksThePlace) {
    const uint32_t seed = 77;
    const std::vector<CString> names = Names(10);
    const std::vector<std::string> planned = WholeRound(names, seed);
    std::vector<CString> without;
    for (const CString& name : names) {
        if (name.str() != planned[4]) without.push_back(name);
    }
    // The current name is no longer in the list here. Its place follows from seed and name alone,
    // so the round goes on with the sixth picture and does not start again.
    const int next = NextInRound(without, planned[4].c_str(), seed);
    ASSERT_GE(next, 0);
    EXPECT_EQ(without[static_cast<size_t>(next)].str(), planned[5]);
}

TEST(PictureRound, ANewRoundBeginsWhenTheOldIsOverAndNotWithTheLastPicture) {
    const std::vector<CString> names = {"a.pix", "b.pix"};
    // New seeds count up from 1000, clear of the loop's 1 to 39, so a new seed can't equal the old
    // one by chance.
    uint32_t nextSeed = 1000;
    auto seeds = [&] { return nextSeed++; };
    // With two pictures a new order can easily begin with the one just shown, so many seeds are
    // tried to meet that case.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        const std::vector<std::string> round = WholeRound(names, seed);
        const CString last = round.back().c_str();
        const RoundChoice choice = ChooseInRound(names, last, seed, seeds);
        EXPECT_NE(choice.seed, seed);
        ASSERT_GE(choice.index, 0);
        EXPECT_NE(names[static_cast<size_t>(choice.index)], last) << seed;
    }
    // This source yields 0, and the choice must still come back with a usable seed, which is 1.
    const RoundChoice first = ChooseInRound(names, "", 0, [] { return 0u; });
    EXPECT_EQ(first.seed, 1u) << "0 stands for no seed";
    EXPECT_EQ(ChooseInRound(std::vector<CString>{}, "", 5, seeds).index, -1);
    // A lone picture has to follow itself, since there is no other to avoid the repeat with.
    const RoundChoice only = ChooseInRound({"x.pix"}, "x.pix", 5, seeds);
    EXPECT_EQ(only.index, 0);
}

TEST(PictureRound, AMidRoundChoiceKeepsTheSeed) {
    const std::vector<CString> names = Names(5);
    const std::vector<std::string> round = WholeRound(names, 3);
    // The source fails the test when it is called at all; its 9 is there only to give the lambda a
    // seed to return.
    const RoundChoice choice = ChooseInRound(names, round[1].c_str(), 3, [] {
        ADD_FAILURE() << "no new seed mid-round";
        return 9u;
    });
    EXPECT_EQ(choice.seed, 3u);
    EXPECT_EQ(names[static_cast<size_t>(choice.index)].str(), round[2]);
}

}  // namespace
