/*
 * Tests how animation frames are rewritten for each game and how stray dispatches are redirected.
 * The tests fill lvl by hand; Convert sets its game and runs ConvertFrames on it, while
 * FixAnimDispatches is called directly. Offsets and sizes of animations count words here, and
 * warnings gather in the fixture across calls.
 */
#include "convert/frames.h"

#include "convert/dispatches.h"
#include "tests/support/rig.h"

namespace velkan::test {
namespace {

using Words = std::vector<uint16_t>;

// Frames from what follows their nine header words, which look like single-axis rotations.
Words FramesOf(const std::vector<Words>& bodies) {
    Words words;
    for (const Words& body : bodies) {
        words.insert(words.end(), 9, 0xC001);
        words.insert(words.end(), body.begin(), body.end());
    }
    return words;
}

struct Frames : testing::Test, Rig {
    ConvertedFrames Convert(Game game) {
        lvl.Version = game;
        return ConvertFrames(lvl, work.Names, warnings);
    }

    TRLevel lvl;
    Warnings warnings;
};

TEST_F(Frames, TR1RotationsSwapTheirWordsAndMoveOverTheCount) {
    lvl.Moveables = {MoveableOf(0, 2, 0)};
    // The first animation runs up to word 28 and so holds both frames of 14 words.
    lvl.Animations = {AnimationAt(0, 0), AnimationAt(28, 0)};  // The second has no frame.
    lvl.Frames = FramesOf({{2, 0xA1, 0xA2, 0xB1, 0xB2}, {2, 1, 2, 3, 4}});
    const ConvertedFrames result = Convert(Game::kTR1);
    // Each pair is swapped and moves one word to the left: 2, A1, A2, B1, B2 becomes A2, A1, B2,
    // B1. Nothing moves into the last word, which keeps B2.
    EXPECT_EQ(result.Frames, FramesOf({{0xA2, 0xA1, 0xB2, 0xB1, 0xB2}, {2, 1, 4, 3, 4}}));
    // Nine header words, the count, and two words for each of two meshes.
    EXPECT_EQ(result.Animations[0].FrameSize, 14);
    EXPECT_EQ(result.Animations[1].FrameSize, 0);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Frames, TR2AnglesAreWidenedForEachMeshOfTheOwner) {
    // Objects without an animation own none, so the 9 meshes of object 1 play no part. Animation 2
    // belongs to object 2, which starts at animation 1.
    lvl.Moveables = {MoveableOf(0, 1, 0), MoveableOf(1, 9, kNoAnimation), MoveableOf(2, 3, 1),
                     MoveableOf(3, 0, kNoAnimation)};
    lvl.Animations = {AnimationAt(0, 11), AnimationAt(11, 0), AnimationAt(11, 13)};
    lvl.Frames = FramesOf({{0x4123, 0x4123}, {0x0123, 0x4123, 0xFFFF, 0x8001}});
    // The low ten bits move up by two and the top two bits stay: 0x4123 holds 0x123, which becomes
    // 0x48C and gives 0x448C. With both top bits clear, 0x0123 and the word after it are one
    // rotation and remain. The second 0x4123 of the first frame remains because its owner has one
    // mesh.
    EXPECT_EQ(Convert(Game::kTR3).Frames,
              FramesOf({{0x448C, 0x4123}, {0x0123, 0x4123, 0xCFFC, 0x8004}}));
    EXPECT_EQ(Convert(Game::kTR4).Frames, lvl.Frames);
}

TEST_F(Frames, HalfAFrameRoundsToTheEvenCount) {
    lvl.Moveables = {MoveableOf(0, 1, 0)};
    lvl.Animations = {AnimationAt(0, 20)};
    lvl.Frames.assign(30, 0x4001);
    // Word 29 is the first rotation of the second frame, 20 + 9; word 49 below would be that of a
    // third.
    EXPECT_EQ(Convert(Game::kTR2).Frames[29], 0x4004) << "1.5 frames are 2";
    lvl.Frames.assign(50, 0x4001);
    EXPECT_EQ(Convert(Game::kTR2).Frames[49], 0x4001) << "2.5 frames are 2";
}

TEST_F(Frames, WhatLiesOutsideTheWordsIsPassedOver) {
    lvl.Moveables = {MoveableOf(0, 3, 0)};
    // Steps of 10 from the negative start arrive at word 0, where two rotations are widened and
    // the third has no word. The frame at -10 would reach words 0 and 1, yet the header there
    // stays the same.
    lvl.Animations = {AnimationAt(-1'000'000'000, 10), AnimationAt(1'000'000'000, 10)};
    lvl.Frames = FramesOf({{0x4001, 0x4002}});
    EXPECT_EQ(Convert(Game::kTR2).Frames, FramesOf({{0x4004, 0x4008}}));

    lvl.Animations = {AnimationAt(0, 0)};
    lvl.Frames = FramesOf({{3, 1, 2, 3}});
    // A count of 3 calls for six words but three follow, so one whole pair moves and the rest
    // stays.
    EXPECT_EQ(Convert(Game::kTR1).Frames, FramesOf({{2, 1, 2, 3}}));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Frames, ATR1CountThatDoesNotFitIsReportedOnceForTheLastObject) {
    lvl.Moveables = {MoveableOf(0, 0, 0), MoveableOf(19, 0, 2)};
    lvl.Animations = {AnimationAt(0, 0), AnimationAt(10, 0), AnimationAt(20, 0),
                      AnimationAt(30, 77)};
    // A count of 1 needs 9 + 1 + 2 = 12 words, but these frames are 10 apart. A count of 123 needs
    // 256, and the animation keeps its size of 77.
    lvl.Frames = FramesOf({{1}, {1}, {1}, {123}});
    EXPECT_EQ(Convert(Game::kTR1).Animations[3].FrameSize, 77) << "256 words do not fit";
    const std::string error = "Error converting animations from the ";
    // Animations 0 and 1 are LARA's and get a line each; 2 and 3 are RAPTOR's and share one.
    EXPECT_THAT(warnings, ElementsAre(error + "LARA", error + "LARA", error + "RAPTOR"));
}

TEST_F(Frames, DispatchesThatLeaveTheirObjectGoToItsFirstAnimation) {
    lvl.Moveables = {MoveableOf(0, 1, 0), MoveableOf(1, 1, 1), MoveableOf(2, 1, kNoAnimation),
                     MoveableOf(3, 1, 3)};
    lvl.Animations.resize(4);
    lvl.Animations[1].FrameStart = 50;
    lvl.Animations[2].NumStateChanges = 1;
    // The state change covers the first three dispatches. The fourth is not reached and keeps its
    // target 99.
    lvl.StateChanges = {{0, 3, 0}};
    lvl.AnimDispatches = {{0, 0, 0, 7}, {0, 0, 2, 7}, {0, 0, 3, 7}, {0, 0, 99, 7}};
    std::vector<std::pair<int, int>> targets;
    for (const AnimDispatch& d : FixAnimDispatches(lvl))
        targets.emplace_back(d.NextAnimation, d.NextFrame);
    // Object 1 owns animations 1 and 2, since object 3 starts at 3. Targets 0 and 3 lie outside
    // and become animation 1 with its FrameStart of 50; target 2 stays.
    EXPECT_EQ(targets, (std::vector<std::pair<int, int>>{{1, 50}, {2, 7}, {1, 50}, {99, 7}}));
}

}  // namespace
}  // namespace velkan::test
