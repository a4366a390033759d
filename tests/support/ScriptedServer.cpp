/*
 * Answers GET, POST, PUT and DELETE through one handler, which hands the request to serve() and
 * turns the Reply into httplib's response. Requests and replies are shared between the test and
 * the handler under m_mutex. m_changed wakes both a test in awaitRequests() and a handler that
 * stalls.
 */
#include "tests/support/ScriptedServer.h"

#include <httplib.h>

namespace {

std::string nameOf(const ScriptedServer::Request& request) {
    // Without a slash rfind() gives npos, and npos + 1 is 0, so the whole path is the name.
    // "/v1/buy" gives "buy".
    return request.path.substr(request.path.rfind('/') + 1);
}

}  // namespace

ScriptedServer::ScriptedServer(const std::optional<backend::TlsFiles>& tls)
    : m_server(
          [this](httplib::Server& server) {
              const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
                  const Reply reply = serve({in.method, in.path, in.body, {in.headers.begin(), in.headers.end()}});
                  out.status = reply.status;
                  out.headers.insert(reply.headers.begin(), reply.headers.end());
                  if (!reply.breaksOff) {
                      out.body = reply.body;
                      return;
                  }
                  // Holds its own copy of the body, because httplib calls it after the handler has
                  // returned and `reply` is gone.
                  const auto partly = [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                      sink.write(body.data(), body.size());
                      return false;  // Hangs up.
                  };
                  // Promises one byte more than is sent: "{}" is announced as 3 bytes.
                  out.set_content_provider(reply.body.size() + 1, "text/plain", partly);
              };
              server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
          },
          tls) {}

ScriptedServer::~ScriptedServer() {
    const std::lock_guard lock(m_mutex);
    // Lets a stalled serve() return before m_server is destroyed.
    m_closing = true;
    m_changed.notify_all();
}

void ScriptedServer::answer(const std::string& name, const Reply& reply) {
    const std::lock_guard lock(m_mutex);
    m_replies[name] = reply;
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> ScriptedServer::bodiesOf(const std::string& name) const {
    std::vector<std::string> bodies;
    for (const Request& request : requests()) {
        if (nameOf(request) == name) bodies.push_back(request.body);
    }
    return bodies;
}

// Counts from the start of the server, not from the last call.
void ScriptedServer::awaitRequests(size_t count) const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_requests.size() >= count; });
}

ScriptedServer::Reply ScriptedServer::serve(const Request& request) {
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    m_changed.notify_all();
    // A name without a script gets a default Reply: status 200 and "{}".
    Reply reply = m_replies[nameOf(request)];
    if (reply.stalls) m_changed.wait(lock, [this] { return m_closing; });
    return reply;
}
