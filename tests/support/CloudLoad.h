// Many players at once against one server: each signs in, then uploads and reads back its own record
// round after round. Shared by the load test (which checks the answers) and the benchmark (which times
// them).
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "support/CloudTestKit.h"

namespace cloudtest {

struct LoadReport {
    int requests = 0;
    int serverErrors = 0;  // 5xx answers
    int wrongAnswers = 0;  // any other status than the one expected, or no answer
    int foreignReads = 0;  // a read that returned a record other than the client's own last one
    std::vector<double> latenciesMs;
    double seconds = 0;

    double Percentile(double share) const {
        if (latenciesMs.empty()) {
            return 0;
        }
        std::vector<double> sorted = latenciesMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1,
                               static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    }
};

// Each client's records carry a mark no other client uses: client * 1000 + round.
inline LoadReport RunLoad(int port, int clients, int rounds, int64_t now) {
    LoadReport report;
    std::mutex merge;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(clients));
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            LoadReport mine;
            CloudClient client(port);
            const Player player;
            // One timed request: its answer must have `status`.
            const auto timed = [&](auto&& send, int status) {
                const auto before = std::chrono::steady_clock::now();
                httplib::Result result = send();
                mine.latenciesMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                        .count());
                ++mine.requests;
                if (result && result->status >= 500) {
                    ++mine.serverErrors;
                } else if (!result || result->status != status) {
                    ++mine.wrongAnswers;
                }
                return result;
            };
            std::string session;
            if (const auto signIn = timed([&] { return client.SignIn(player, now + 600, true); }, 200);
                signIn && signIn->status == 200) {
                session = nlohmann::json::parse(signIn->body).value("sessionToken", "");
            }
            for (int round = 0; round < rounds && !session.empty(); ++round) {
                const std::string record = Record(c * 1000 + round);
                timed([&] { return client.Put(GameDataPath(player), record, session); }, 204);
                const auto read = timed([&] { return client.Get(GameDataPath(player), session); }, 200);
                if (read && read->status == 200 && read->body != record) {
                    ++mine.foreignReads;
                }
            }
            std::lock_guard lock(merge);
            report.requests += mine.requests;
            report.serverErrors += mine.serverErrors;
            report.wrongAnswers += mine.wrongAnswers + (session.empty() ? rounds * 2 : 0);
            report.foreignReads += mine.foreignReads;
            report.latenciesMs.insert(report.latenciesMs.end(), mine.latenciesMs.begin(),
                                      mine.latenciesMs.end());
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

}  // namespace cloudtest
