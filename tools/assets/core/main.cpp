// The asset generator: writes every model, texture, sky image, font and sound the game
// reads into its data folder, and a manifest of them.
// Usage: lidorra_asset_generator <data folder> <OCR-A font>
//        lidorra_asset_generator --check <data folder> <stamp>...
// The second form checks the generated files against the manifest and, when one is missing
// or differs, removes the stamps, so the build generates everything again.
// Deterministic: the same sources always give the same files. When an asset cannot be made,
// it says which in one line on standard error, makes nothing more, writes no manifest and
// ends with status 1. With LIDORRA_ASSET_TIMES set in the environment it reports how long
// each asset took on standard error.

#include "BallModels.h"
#include "CatModel.h"
#include "CatSounds.h"
#include "ClockModel.h"
#include "DeckChairModel.h"
#include "DuckModel.h"
#include "EnvironmentModel.h"
#include "FontInstaller.h"
#include "GameIcon.h"
#include "GameSounds.h"
#include "HeartModel.h"
#include "LifePreserverModel.h"
#include "Manifest.h"
#include "MarkingModel.h"
#include "MouseModel.h"
#include "MusicLoop.h"
#include "PalmModel.h"
#include "PoolModel.h"
#include "SkyGenerator.h"
#include "TableModel.h"
#include "WaterModel.h"

#include <FreeImage.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace assets;

namespace {

// One thing the generator makes: its name in messages, and the work, which writes only
// files of its own.
struct Asset {
    const char* name;
    std::function<void()> make;
};

// Makes every asset of `list`, taken in order from one queue by two threads. The first
// failure stops the work: no asset is started after it. Returns that failure as one line
// naming the asset, or an empty string when every asset was made.
std::string makeAll(const std::vector<Asset>& list) {
    const bool reportTimes = std::getenv("LIDORRA_ASSET_TIMES") != nullptr;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureMutex;
    std::string failure;
    auto work = [&] {
        while (!failed) {
            const size_t index = next++;
            if (index >= list.size()) {
                return;
            }
            const Asset& asset = list[index];
            const auto start = std::chrono::steady_clock::now();
            std::string problem;
            try {
                asset.make();
            } catch (const std::exception& error) {
                problem = error.what();
            } catch (...) {
                problem = "unknown error";
            }
            if (!problem.empty()) {
                std::lock_guard<std::mutex> lock(failureMutex);
                if (!failed) {
                    failure = std::string("cannot make ") + asset.name + ": " + problem;
                    failed = true;
                }
                return;
            }
            if (reportTimes) {
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                std::fprintf(stderr, "%s: %.2f s\n", asset.name, took.count());
            }
        }
    };
    std::thread second(work);
    work();
    second.join();
    return failure;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--check") {
        std::string problem;
        if (!Manifest::check(argv[2], problem)) {
            std::cout << "Generated data out of date (" << problem << "): generating again\n";
            for (int i = 3; i < argc; ++i) {
                std::remove(argv[i]);
            }
        }
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <data folder> <OCR-A font file>\n"
                  << "       " << argv[0] << " --check <data folder> <stamp>...\n";
        return 2;
    }
    const std::string data = argv[1];
    const std::string font = argv[2];
    // What the game reads, longest to make first, so that the two threads end close together.
    const std::vector<Asset> assets = {
        {"the pool", [&] { PoolModel::generate(data); }},
        {"the sky box", [&] { SkyGenerator::generate(data); }},
        {"the background music", [&] { MusicLoop::generate(data); }},
        {"the garden around the pool", [&] { EnvironmentModel::generate(data); }},
        {"the cat", [&] { CatModel::generate(data); }},
        {"the game icon", [&] { GameIcon::generate(data); }},
        {"the water", [&] { WaterModel::generate(data); }},
        {"the palm", [&] { PalmModel::generate(data); }},
        {"the table and its parasol", [&] { TableModel::generate(data); }},
        {"the deck chair", [&] { DeckChairModel::generate(data); }},
        {"the game sounds", [&] { GameSounds::generate(data); }},
        {"the balls", [&] { BallModels::generate(data); }},
        {"the life preserver", [&] { LifePreserverModel::generate(data); }},
        {"the mouse", [&] { MouseModel::generate(data); }},
        {"the harmful mouse's marking", [&] { MarkingModel::generate(data); }},
        {"the cat's sounds", [&] { CatSounds::generate(data); }},
        {"the clock", [&] { ClockModel::generate(data); }},
        {"the duck", [&] { DuckModel::generate(data); }},
        {"the heart", [&] { HeartModel::generate(data); }},
        {"the font", [&] { FontInstaller::generate(data, font); }},
    };
    FreeImage_Initialise();
    const std::string failure = makeAll(assets);
    FreeImage_DeInitialise();
    if (!failure.empty()) {
        std::cerr << "asset generator: " << failure << "\n";
        return 1;
    }
    try {
        Manifest::write(data);
    } catch (const std::exception& error) {
        std::cerr << "asset generator: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
