// The asset generator: writes every model, texture, sky image, font and sound the game
// reads into its data folder, and a manifest of them.
// Usage: lidorra_asset_generator <data folder> <OCR-A font>
//        lidorra_asset_generator --check <data folder> <stamp>...
// The second form checks the generated files against the manifest and, when one is missing
// or differs, removes the stamps, so the build generates everything again.
// Deterministic: the same sources always give the same files. With LIDORRA_ASSET_TIMES set
// in the environment it reports how long each job took on standard error.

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
#include "MouseModel.h"
#include "MusicLoop.h"
#include "PalmModel.h"
#include "PoolModel.h"
#include "SkyGenerator.h"
#include "TableModel.h"
#include "WaterModel.h"

#include <FreeImage.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

using namespace assets;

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
    FreeImage_Initialise();
    // Independent jobs, split over two threads; each writes only its own files.
    std::vector<std::function<void()>> jobs[2] = {
        {[&] { EnvironmentModel::generate(data); }, [&] { PoolModel::generate(data); },
         [&] { CatModel::generate(data); }, [&] { MusicLoop::generate(data); },
         [&] { FontInstaller::generate(data, font); }, [&] { GameIcon::generate(data); }},
        {[&] { SkyGenerator::generate(data); }, [&] { PalmModel::generate(data); },
         [&] { WaterModel::generate(data); }, [&] { BallModels::generate(data); },
         [&] { LifePreserverModel::generate(data); }, [&] { DuckModel::generate(data); },
         [&] { MouseModel::generate(data); }, [&] { HeartModel::generate(data); },
         [&] { ClockModel::generate(data); }, [&] { DeckChairModel::generate(data); },
         [&] { TableModel::generate(data); }, [&] { CatSounds::generate(data); },
         [&] { GameSounds::generate(data); }}};
    std::string failures[2];
    auto run = [&](int lane) {
        try {
            for (size_t i = 0; i < jobs[lane].size(); ++i) {
                auto start = std::chrono::steady_clock::now();
                jobs[lane][i]();
                if (std::getenv("LIDORRA_ASSET_TIMES") != nullptr) {
                    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                    std::fprintf(stderr, "lane %d job %zu: %.2f s\n", lane, i, took.count());
                }
            }
        } catch (const std::exception& error) {
            failures[lane] = error.what();
        }
    };
    std::thread second(run, 1);
    run(0);
    second.join();
    FreeImage_DeInitialise();
    for (const std::string& failure : failures) {
        if (!failure.empty()) {
            std::cerr << "asset generator: " << failure << "\n";
            return 1;
        }
    }
    try {
        Manifest::write(data);
    } catch (const std::exception& error) {
        std::cerr << "asset generator: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
