#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace net {

namespace {

// The worker wakes at least this often even when nothing happens; new requests and shutdown wake it at
// once through curl_multi_wakeup.
constexpr int IDLE_POLL_MS = 1000;
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr const char* USER_AGENT = "jingleworks";

bool InitCurlOnce() {
    static std::once_flag once;
    static bool initialised = false;
    std::call_once(once, [] { initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return initialised;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// One request while the worker runs it.
struct Transfer {
    HttpClient::RequestId id = 0;
    CURL* easy = nullptr;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Called by libcurl once per header line, status lines included.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    const std::string_view raw(data, size * count);
    const std::string_view line = Trim(raw);
    if (raw.starts_with("HTTP/")) {
        // A new status line: what came before belonged to an interim answer (100 Continue).
        headers.clear();
    } else if (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t') && !headers.empty()) {
        // An old-style folded line continues the previous value.
        headers.back().value += " ";
        headers.back().value += line;
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

// Only the headers are used; the body is read and dropped.
size_t DropBody(char* /*data*/, size_t size, size_t count, void* /*user*/) {
    return size * count;
}

}  // namespace

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (SameName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

struct HttpClient::Shared : std::enable_shared_from_this<Shared> {
    Shared(engine::MainThreadQueue& q, HttpTimeouts t) : queue(q), timeouts(t), multi(curl_multi_init()) {}

    void RunWorker();
    bool TakeWork(std::vector<std::pair<RequestId, std::string>>& starts, std::vector<RequestId>& cancels);
    void Begin(RequestId id, const std::string& url);
    void Abort(RequestId id);
    void CollectFinished();
    void Post(RequestId id, HttpResponse response);
    void Deliver(RequestId id, const HttpResponse& response);

    engine::MainThreadQueue& queue;
    const HttpTimeouts timeouts;
    CURLM* multi;

    // What the main thread hands the worker.
    std::mutex mutex;
    std::vector<std::pair<RequestId, std::string>> toStart;
    std::vector<RequestId> toCancel;
    bool stopping = false;

    // Worker only.
    std::vector<std::unique_ptr<Transfer>> transfers;

    // Main thread only: a request's callback stays here until it runs or is cancelled.
    std::unordered_map<RequestId, Callback> callbacks;
    bool closed = false;
    // Set when libcurl could not be started: no worker runs and every request fails with this.
    std::string offlineReason;
};

HttpClient::HttpClient(engine::MainThreadQueue& queue, HttpTimeouts timeouts) {
    const bool ready = InitCurlOnce();
    _shared = std::make_shared<Shared>(queue, timeouts);
    if (!ready || _shared->multi == nullptr) {
        // The game runs on without the network: every request ends as a connection error.
        _shared->offlineReason =
            ready ? "libcurl could not create a transfer set" : "libcurl could not be initialised";
        return;
    }
    _worker = std::thread([shared = _shared] { shared->RunWorker(); });
}

HttpClient::~HttpClient() {
    Shutdown();
}

HttpClient::RequestId HttpClient::Get(std::string url, Callback done) {
    if (_shared->closed) {
        return 0;
    }
    const RequestId id = ++_nextId;
    _shared->callbacks.emplace(id, std::move(done));
    if (!_shared->offlineReason.empty()) {
        HttpResponse failed;
        failed.error = _shared->offlineReason;
        _shared->Post(id, std::move(failed));
        return id;
    }
    {
        std::lock_guard lock(_shared->mutex);
        _shared->toStart.emplace_back(id, std::move(url));
    }
    curl_multi_wakeup(_shared->multi);
    return id;
}

void HttpClient::Cancel(RequestId id) {
    if (_shared->closed || _shared->callbacks.erase(id) == 0) {
        return;
    }
    {
        std::lock_guard lock(_shared->mutex);
        _shared->toCancel.push_back(id);
    }
    curl_multi_wakeup(_shared->multi);
}

void HttpClient::Shutdown() {
    if (_shared->closed) {
        return;
    }
    _shared->closed = true;
    {
        std::lock_guard lock(_shared->mutex);
        _shared->stopping = true;
    }
    curl_multi_wakeup(_shared->multi);
    if (_worker.joinable()) {
        _worker.join();
    }
    curl_multi_cleanup(_shared->multi);
    _shared->multi = nullptr;
    // Completions already queued find no callback and do nothing.
    _shared->callbacks.clear();
}

size_t HttpClient::Pending() const {
    return _shared->callbacks.size();
}

void HttpClient::Shared::RunWorker() {
    std::vector<std::pair<RequestId, std::string>> starts;
    std::vector<RequestId> cancels;
    while (TakeWork(starts, cancels)) {
        // Started first, so a request cancelled right after it was made is found and stopped.
        for (const auto& [id, url] : starts) {
            Begin(id, url);
        }
        for (const RequestId id : cancels) {
            Abort(id);
        }
        starts.clear();
        cancels.clear();
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectFinished();
        curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    for (const auto& transfer : transfers) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    transfers.clear();
}

bool HttpClient::Shared::TakeWork(std::vector<std::pair<RequestId, std::string>>& starts,
                                  std::vector<RequestId>& cancels) {
    std::lock_guard lock(mutex);
    if (stopping) {
        return false;
    }
    starts.swap(toStart);
    cancels.swap(toCancel);
    return true;
}

void HttpClient::Shared::Begin(RequestId id, const std::string& url) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        HttpResponse failed;
        failed.error = "libcurl could not create a request";
        Post(id, std::move(failed));
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Signals are process-wide; a worker thread must not use them for its time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    // Requests come minutes apart: a kept connection would only be a stale one to a restarted server.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DropBody);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        HttpResponse failed;
        failed.error = "libcurl could not start the request";
        Post(id, std::move(failed));
        return;
    }
    transfers.push_back(std::move(transfer));
}

void HttpClient::Shared::Abort(RequestId id) {
    const auto found = std::find_if(transfers.begin(), transfers.end(),
                                    [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
    if (found == transfers.end()) {
        return;  // already finished; its completion finds no callback
    }
    curl_multi_remove_handle(multi, (*found)->easy);
    curl_easy_cleanup((*found)->easy);
    transfers.erase(found);
}

void HttpClient::Shared::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found =
            std::find_if(transfers.begin(), transfers.end(),
                         [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; });
        if (found == transfers.end()) {
            continue;
        }
        std::unique_ptr<Transfer> transfer = std::move(*found);
        transfers.erase(found);
        HttpResponse& response = transfer->response;
        if (result == CURLE_OK) {
            response.outcome = eHttpOutcome::Response;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        } else {
            response.outcome = eHttpOutcome::ConnectionError;
            response.status = 0;
            response.headers.clear();
            response.error =
                transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(result);
        }
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        Post(transfer->id, std::move(response));
    }
}

void HttpClient::Shared::Post(RequestId id, HttpResponse response) {
    // The completion keeps the shared state alive, so it may safely run (and do nothing) after the client
    // is gone.
    queue.Post(
        [self = shared_from_this(), id, response = std::move(response)] { self->Deliver(id, response); });
}

void HttpClient::Shared::Deliver(RequestId id, const HttpResponse& response) {
    const auto found = callbacks.find(id);
    if (found == callbacks.end()) {
        return;
    }
    Callback done = std::move(found->second);
    callbacks.erase(found);
    done(response);
}

}  // namespace net
