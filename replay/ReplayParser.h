#pragma once

#include "replay/ReplayFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a replay's text in one pass, a line at a time, straight into the packed run list: no
// copy of the text, nothing kept per line, so reading takes memory for the runs and hashes
// alone. Every line is checked; the first fault is named with its line ("is truncated at line
// 7", "has garbage at line 12"). What ReplayFile::parse does.
class ReplayParser {
  public:
    explicit ReplayParser(std::string_view text);
    std::optional<ReplayFile> parse(std::string& fault);

  private:
    // The most words a line may hold: a run line with every field ("i 1 u c start p 1 2 s 3 4
    // w 5").
    static constexpr std::size_t kMaxWords = 13;
    struct Words {
        std::array<std::string_view, kMaxWords> word;
        std::size_t count = 0;
        bool tooMany = false;
    };

    // The next line into `line`, without its line end: false when the text is over.
    // `complete` says whether it had its line end (a file cut short lacks the last one).
    bool nextLine(std::string_view& line, bool& complete);
    static Words split(std::string_view line);
    bool readHeader(ReplayFile& replay, std::string& fault);
    bool readRun(const Words& words, RunList::Run& run) const;
    bool readCommands(std::string_view list, std::vector<InputRecord::Command>& commands) const;
    static bool readCheck(const Words& words, ReplayFile::Check& check);
    std::nullopt_t truncated(std::string& fault) const;
    std::nullopt_t garbage(std::string& fault) const;

    std::string_view text;
    std::size_t start = 0;      // where the next line begins
    std::size_t lineNumber = 0; // of the line last read, from 1
    int version = ReplayFile::kFormatVersion;
};
