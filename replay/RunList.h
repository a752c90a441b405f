#pragma once

#include "replay/InputRecord.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// The runs of a replay, each a number of ticks played with one input, packed one after the
// other: a byte of the controls held and of what else the input holds, the ticks in as few
// bytes as they need, then only what is not nothing (the commands a byte each, the pointer's
// and the stick's floats as they are, the wheel's steps). A one-tick run of nothing but held
// controls takes two bytes, and no run takes more than its line in a file, so a replay in
// memory never outgrows its file. The runs are read in order, each decoded as it comes.
class RunList {
  public:
    struct Run {
        std::int64_t ticks = 0;
        InputRecord input;
    };

    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Run;
        using difference_type = std::ptrdiff_t;
        using pointer = const Run*;
        using reference = const Run&;

        const_iterator() = default;
        const Run& operator*() const { return run; }
        const Run* operator->() const { return &run; }
        const_iterator& operator++();
        bool operator==(const const_iterator& other) const { return at == other.at; }
        bool operator!=(const const_iterator& other) const { return at != other.at; }

      private:
        friend class RunList;
        const_iterator(const std::vector<std::uint8_t>* bytes, std::size_t at);
        // Reads the run that begins at `at`, if any.
        void decode();

        const std::vector<std::uint8_t>* bytes = nullptr; // not owned
        std::size_t at = 0;                               // where this run begins
        std::size_t next = 0;                             // where the next one begins
        Run run;
    };

    // Adds `run` (of at least one tick) after the others.
    void push_back(const Run& run);
    const_iterator begin() const;
    const_iterator end() const;
    // The first run; the list must not be empty.
    Run front() const { return *begin(); }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Gives back the room kept for runs still to come.
    void shrink_to_fit() { bytes.shrink_to_fit(); }
    // Bytes the runs take.
    std::size_t packedSize() const { return bytes.size(); }

  private:
    std::vector<std::uint8_t> bytes;
    std::size_t count = 0;
};
