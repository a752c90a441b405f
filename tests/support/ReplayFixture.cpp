/*
 * Runs scripted games that are recorded to a file, and plays such files back. Both paths start
 * from freshGame, then feed ticks through ReplaySteps and return the tick count and state hash, so
 * a test can compare a recording with its replay. Settings chosen beforehand apply to each game
 * built afterwards.
 */
#include "ReplayFixture.h"

#include "app/ReplaySession.h"
#include "game/LoopHelper.h"
#include "input/ReplaySteps.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

#include <GLFW/glfw3.h>
#include <cstdlib>

void ReplayFixture::freshGame(unsigned int seed, int width, int height) {
    // Lets one test build several games in a row, such as a recording and then its replay.
    if (loop != nullptr) {
        TearDown();
    }
    GameFixture::SetUp();
    // Set before build, so the seed is in the environment when the game is made.
    setenv("LIDORRA_SEED", std::to_string(seed).c_str(), 1);
    build(false, width, height);
    if (chosen) {
        loop->useSettings(&*chosen, chosenFile);
    }
}

void ReplayFixture::chooseSettings(const std::string& file) {
    chosen = Settings::load(file);
    chosenFile = file;
}

ReplayFixture::Played ReplayFixture::record(const std::string& path, unsigned int seed,
                                            const Script& script) {
    freshGame(seed);
    std::string fault;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::open(path, fault);
    EXPECT_NE(recorder, nullptr) << fault;
    // EXPECT_NE carries on after a failure, and the fatal ASSERT form can't be used in a function
    // that returns a value.
    if (recorder == nullptr) {
        return Played();
    }
    recorder->begin(ReplaySession::kGameVersion, seed, ReplaySession::kTickRate);
    orvel::loop::ReplaySteps steps(input.get(), loop.get(), nullptr, "", recorder.get());
    // An empty result on the first call ends the recording with no script input played.
    while (const std::optional<InputRecord> next = script(steps.ticks(), *loop)) {
        steps.tick(*next);
    }
    // A recording has nothing to diverge from, so that text stays empty.
    Played played{steps.ticks(), steps.stateHash(), ""};
    EXPECT_TRUE(recorder->finish(played.ticks, played.hash));
    return played;
}

ReplayFixture::Played ReplayFixture::replay(const std::string& path, double frameTime, int width,
                                            int height) {
    std::string fault;
    const std::optional<ReplayFile> file = ReplayFile::load(path, fault);
    EXPECT_TRUE(file) << fault;
    if (!file) {
        return Played();
    }
    // The seed comes from the file, while the window size is the caller's choice.
    freshGame(file->seed, width, height);
    orvel::loop::ReplaySteps steps(input.get(), loop.get(), &*file, path, nullptr);
    while (!steps.finished()) {
        glfwPollEvents();
        steps.advance(frameTime);
    }
    return Played{steps.ticks(), steps.stateHash(), steps.divergence()};
}

InputRecord ReplayFixture::press(int key) {
    InputRecord record;
    record.presses.push_back(key);
    return record;
}

InputRecord ReplayFixture::holding(bool run, bool left, bool right, bool jump) {
    InputRecord record;
    record.run = run;
    record.turnLeft = left;
    record.turnRight = right;
    record.jump = jump;
    return record;
}
