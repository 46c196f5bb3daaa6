// The pair loop of a batch list: every unordered pair's compatibility
// formatted as CSV, written to a stream that discards it.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "calc/batch.h"
#include "calc/calendar.h"
#include "output/batch_documents.h"

namespace oscivant {
namespace {

using namespace oscivant::output;

// With no put area set in the base class, characters written to the stream reach one of the two
// overrides: xsputn for runs, overflow for single characters. The total keeps growing for the life
// of the object.
class DiscardingBuffer : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

// Birth days spread over sixty years, names of a realistic length.
std::vector<BatchPerson> People(std::size_t count) {
  std::vector<BatchPerson> people;
  const DayNo first = DayNumber(1950, 1, 1);
  for (std::size_t k = 0; k < count; ++k) {
    // The step 7919 shares no factor with 21915, so days repeat only after 21915 people. For k = 3
    // the offset is 23757 - 21915 = 1842 days.
    people.push_back(
        {"Person " + std::to_string(k + 1), first + static_cast<DayNo>((k * 7919) % 21915)});
  }
  return people;
}

void BM_PairRows(benchmark::State& state) {
  const std::vector<BatchPerson> people = People(static_cast<std::size_t>(state.range(0)));
  DiscardingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WritePairRows(out, people));
  }
  const auto n = static_cast<std::int64_t>(people.size());
  // n * (n - 1) is even, so halving the product is exact; 1000 people make 499500 pairs an
  // iteration.
  state.SetItemsProcessed(state.iterations() * n * (n - 1) / 2);
  // The buffer has counted the bytes of the whole timing loop, hence the division by its
  // iterations.
  state.counters["bytes_per_run"] =
      static_cast<double>(buffer.bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PairRows)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AverageMatrix(benchmark::State& state) {
  const std::vector<BatchPerson> people = People(static_cast<std::size_t>(state.range(0)));
  DiscardingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteAverageMatrix(out, people));
  }
  // Counts n * n items, 1000000 an iteration for 1000 people, not the unordered pairs counted
  // above.
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_AverageMatrix)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oscivant

BENCHMARK_MAIN();
