// The long check of the deal: a million deals (half with each start player), and the figures
// that show the balancing holds and stays fair.
//   - player One's share of the deck (the positions he is dealt, plus the first four centre cards
//     when player Two starts) never holds fewer than two jacks;
//   - within each player's share every position is equally likely: for jacks and for the other
//     cards, the counts per position are compared with a uniform spread (chi-square per degree of
//     freedom near 1 means uniform), card by card as well.
// Usage: deal_balance [deals] [seed]. Exits non-zero when a deal breaks the rule.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "game/data/DataManagers.h"

namespace {

constexpr int CARDS = 52;

// Whether position p belongs to player One's share when startPlayer begins.
bool InShareOfOne(int position, int startPlayer) {
    const bool odd = (position / 4) % 2 == 1;
    return startPlayer == 1 ? odd : !odd;
}

struct ChiSquare {
    double PerDegree = 0;
    double MaxDeviation = 0;  // largest |count - mean| / mean
};

ChiSquare Uniformity(const std::vector<double>& counts) {
    double total = 0;
    for (double c : counts) total += c;
    const double mean = total / static_cast<double>(counts.size());
    ChiSquare result;
    for (double c : counts) {
        result.PerDegree += (c - mean) * (c - mean) / mean;
        result.MaxDeviation = std::max(result.MaxDeviation, std::abs(c - mean) / mean);
    }
    result.PerDegree /= static_cast<double>(counts.size() - 1);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const long deals = argc > 1 ? std::atol(argv[1]) : 1000000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240601;
    engine::Resources::SetRoot(std::string(PISTI_SOURCE_DIR) + "/resources");
    engine::Storage::SetRoot(std::filesystem::temp_directory_path() /
                             "pisti-deal-balance");  // nothing is saved
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    engine::Random::Global().Seed(seed);

    DataManagers& managers = DataManagers::Instance();
    managers.Create();
    managers.Init();
    managers.Load();
    CardDataManager& cards = *managers.CardDataManager;
    const auto& catalogue = cards.DataCollection->DataList;
    if (catalogue.size() != CARDS) {
        std::printf("the card catalogue holds %zu cards\n", catalogue.size());
        return 2;
    }

    // counts[startPlayer-1][card][position]
    std::vector<std::array<std::array<double, CARDS>, CARDS>> counts(2);
    for (auto& table : counts) {
        for (auto& row : table) row.fill(0);
    }
    std::array<long, 5> jackHistogram{};
    long broken = 0;

    const auto begin = std::chrono::steady_clock::now();
    for (long deal = 0; deal < deals; ++deal) {
        const int startPlayer = 1 + static_cast<int>(deal % 2);
        const CardDataList order = cards.GetShuffledCardDataList(startPlayer);
        int jacks = 0;
        std::set<const CardData*> distinct;
        for (int p = 0; p < CARDS; ++p) {
            const CardData* card = order[static_cast<size_t>(p)].get();
            distinct.insert(card);
            const int index = (card->Type - 1) * 13 + (card->Id - 1);
            counts[static_cast<size_t>(startPlayer - 1)][static_cast<size_t>(index)]
                  [static_cast<size_t>(p)] += 1;
            if (card->Id == static_cast<int>(CardId::J) && InShareOfOne(p, startPlayer)) ++jacks;
        }
        if (distinct.size() != CARDS || jacks < 2) ++broken;
        jackHistogram[static_cast<size_t>(jacks)]++;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    std::printf("deals: %ld (seed %llu), %.0f deals/s\n", deals, static_cast<unsigned long long>(seed),
                static_cast<double>(deals) / seconds);
    std::printf("deals breaking the rule (fewer than 2 jacks for One, or not 52 distinct cards): %ld\n",
                broken);
    std::printf("jacks in One's share:");
    for (size_t j = 0; j < jackHistogram.size(); ++j) {
        std::printf("  %zu: %.4f%%", j,
                    100.0 * static_cast<double>(jackHistogram[j]) / static_cast<double>(deals));
    }
    std::printf("\n");

    std::printf(
        "uniformity within each share (chi-square per degree of freedom; worst deviation from the mean)\n");
    for (int start = 1; start <= 2; ++start) {
        const auto& table = counts[static_cast<size_t>(start - 1)];
        for (const bool shareOne : {true, false}) {
            for (const bool jack : {true, false}) {
                // All cards of the kind together, per position of the share.
                std::vector<double> perPosition;
                for (int p = 0; p < CARDS; ++p) {
                    if (InShareOfOne(p, start) != shareOne) continue;
                    double sum = 0;
                    for (int c = 0; c < CARDS; ++c) {
                        if ((c % 13 == 10) == jack)
                            sum += table[static_cast<size_t>(c)][static_cast<size_t>(p)];
                    }
                    perPosition.push_back(sum);
                }
                // Card by card: the worst card of the kind.
                double worstCard = 0;
                for (int c = 0; c < CARDS; ++c) {
                    if ((c % 13 == 10) != jack) continue;
                    std::vector<double> row;
                    for (int p = 0; p < CARDS; ++p) {
                        if (InShareOfOne(p, start) == shareOne)
                            row.push_back(table[static_cast<size_t>(c)][static_cast<size_t>(p)]);
                    }
                    worstCard = std::max(worstCard, Uniformity(row).PerDegree);
                }
                const ChiSquare all = Uniformity(perPosition);
                std::printf(
                    "  start %d, share of %-3s %-6s: %2zu positions, chi2/dof %.3f, worst deviation %.3f%%, "
                    "worst single card chi2/dof %.3f\n",
                    start, shareOne ? "One" : "Two", jack ? "jacks" : "others", perPosition.size(),
                    all.PerDegree, 100.0 * all.MaxDeviation, worstCard);
            }
        }
    }
    // Where the jacks lie, group by group (group g holds positions 4g to 4g+3; 12 is the first
    // four centre cards): the expected number of jacks per group and deal.
    for (int start = 1; start <= 2; ++start) {
        const auto& table = counts[static_cast<size_t>(start - 1)];
        std::printf("  start %d, jacks per group and deal:", start);
        for (int g = 0; g < CARDS / 4; ++g) {
            double sum = 0;
            for (int c = 10; c < CARDS; c += 13) {
                for (int p = 4 * g; p < 4 * g + 4; ++p)
                    sum += table[static_cast<size_t>(c)][static_cast<size_t>(p)];
            }
            std::printf(" %d%s:%.3f", g, InShareOfOne(4 * g, start) ? "*" : "",
                        sum / (static_cast<double>(deals) / 2));
        }
        std::printf("   (* One's groups)\n");
    }
    return broken == 0 ? 0 : 1;
}
