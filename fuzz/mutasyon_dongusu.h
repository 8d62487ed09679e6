// The mutation loop that drives the fuzz target where libFuzzer is not available, and that
// the benchmark uses to count the target's executions per second.
#pragma once

#include <string>
#include <vector>

// Runs the target on every seed file of `klasörler`, then on random mutations of them for
// `saniye` seconds; `çalıştırma` gets the number of runs. Returns the seconds spent.
double MutasyonDöngüsü(double saniye, const std::vector<std::string>& klasörler,
                       unsigned long long* çalıştırma);
