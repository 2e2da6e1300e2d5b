// Sanitizer settings for the fuzzers. Recording the allocation stack of every malloc costs
// a fuzzer most of its inputs per second; to triage a crash, run its input again with
// ASAN_OPTIONS=malloc_context_size=30, which overrides these.
extern "C" const char* __asan_default_options() {
  return "malloc_context_size=0:quarantine_size_mb=16";
}
