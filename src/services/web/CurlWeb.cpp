/*
 * Downloads with libcurl, one jthread and one blocking Fetch per request. Append gathers the body
 * up to the limit, Perform drives the transfer so that a stop request can interrupt it, and Get
 * posts the response to the main thread unless a stop was asked for. Destroying the object
 * requests that stop and joins the threads.
 */
#include "services/web/CurlWeb.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace fc::services {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
// The longest single wait; traffic or a wakeup ends it sooner.
constexpr int kPollMilliseconds = 1000;

struct Download {
    std::string body;
    std::size_t maxBytes = 0;
};

/// Taking fewer bytes than were offered makes the transfer fail.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* context) {
    Download& download = *static_cast<Download*>(context);
    // Tested before appending, so the body never exceeds the limit; exactly maxBytes still passes.
    if (download.body.size() + count > download.maxBytes)
        return 0;
    download.body.append(bytes, count);
    return count;
}

/// Runs the transfer in a way that can be broken off at once. Empty if it was.
std::optional<CURLcode> Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool(curl_multi_init(), curl_multi_cleanup);
    // Declared after pool and so destroyed before it: the wakeup cannot reach a pool that is
    // already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(pool.get()); });
    curl_multi_add_handle(pool.get(), request);

    int count = 0;
    // A wakeup sent just before the poll still makes that poll return at once, so a stop between
    // the two is not missed.
    while (curl_multi_perform(pool.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(pool.get(), nullptr, 0, kPollMilliseconds, nullptr);

    // There is no message if the loop ended before the transfer did. The result is copied out
    // because the message does not outlive removing the handle.
    const CURLMsg* outcome = curl_multi_info_read(pool.get(), &count);
    const auto result = outcome ? std::optional(outcome->data.result) : std::nullopt;
    curl_multi_remove_handle(pool.get(), request);
    return result;
}

WebResponse Fetch(const std::string& url, std::size_t maxBytes, std::stop_token stop) {
    Download download{.maxBytes = maxBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to send us to a local file.
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or above becomes an error instead of a body.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Leaving the game does not wait for a name lookup that hangs.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &download);

    const CURLcode result = Perform(request.get(), stop).value_or(CURLE_ABORTED_BY_CALLBACK);
    if (result == CURLE_OK)
        return {.body = std::move(download.body)};
    // Append's 0 arrives here as CURLE_WRITE_ERROR.
    return {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};
}

} // namespace

void CurlWeb::Get(std::string url, std::size_t maxBytes, Callback done) {
    // The thread gets its own copy of the queue handle; mutable lets it move done onward.
    requests.emplace_back([mainThread = mainThread, url = std::move(url), maxBytes,
                           done = std::move(done)](std::stop_token stop) mutable {
        WebResponse response = Fetch(url, maxBytes, stop);
        if (!stop.stop_requested())
            mainThread.Post([done = std::move(done), response = std::move(response)] { done(response); });
    });
}

} // namespace fc::services
