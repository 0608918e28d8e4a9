// Runs a fuzz target without libFuzzer: every file of the seed corpus, then deterministic
// pseudo-random mutations of them (byte flips, truncations, insertions), so a normal build
// still feeds each parser hostile input on every test run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    // Each directory entry is read whole as one seed. The order of the entries is whatever the
    // directory iteration gives.
    std::vector<std::vector<uint8_t>> seeds;
    if (argc > 1 && std::filesystem::is_directory(argv[1])) {
        for (const auto &entry : std::filesystem::directory_iterator(argv[1])) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    // With no corpus, a single empty input is used, so the mutations still have something to grow
    // from.
    if (seeds.empty())
        seeds.push_back({});
    for (const auto &seed : seeds)
        LLVMFuzzerTestOneInput(seed.data(), seed.size());

    // A fixed seed gives the same mutations on every run for the same seeds in the same order.
    std::mt19937 rng(12345);
    // A non-numeric second argument gives 0 from atoi, and then only the seeds are run.
    const int iterations = argc > 2 ? std::atoi(argv[2]) : 20000;
    for (int i = 0; i < iterations; ++i) {
        std::vector<uint8_t> input = seeds[rng() % seeds.size()];
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 4) {
            case 0:
                if (!input.empty())
                    input[rng() % input.size()] = uint8_t(rng());
                break;
            case 1:
                // Truncation always leaves fewer bytes than before, possibly none.
                if (!input.empty())
                    input.resize(rng() % input.size());
                break;
            case 2:
                // In a non-empty input the insertion point is below its size, so a byte is never
                // appended after the last one.
                input.insert(input.begin() + (input.empty() ? 0 : rng() % input.size()),
                             uint8_t(rng()));
                break;
            default:
                if (!input.empty())
                    input[rng() % input.size()] ^= uint8_t(1u << (rng() % 8));
                break;
            }
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
