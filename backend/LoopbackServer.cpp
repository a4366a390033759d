#include "backend/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace backend {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kWorkers = 3;  // The game has two HTTP workers; one more keeps a stray client from blocking them.
constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr time_t kIdleClientSeconds = 2;

bool allowReuse(socket_t socket) {
    const int on = 1;
    return setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
}

// httplib's own stop() does nothing until the listening thread has got going, and closes the socket under it.
template <class Base>
class StoppableServer : public Base {
public:
    using Base::Base;

    void stopAndJoin(std::thread& listener) {
        const socket_t socket = this->svr_sock_.exchange(INVALID_SOCKET);
        shutdown(socket, SHUT_RDWR);
        listener.join();
        close(socket);
    }
};

void configure(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };  // httplib takes ownership.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxBodyBytes);
    // An open connection would hold up stopping.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kIdleClientSeconds);
    server.set_read_timeout(kIdleClientSeconds);
    // The default, SO_REUSEPORT, would let another program share the port.
    server.set_socket_options(allowReuse);
}

}  // namespace

// Bound and never listening. A server beside it needs SO_REUSEADDR, as ours have. The system then gives the port to no
// other program's connection or request for a free port, and refuses one that binds it plainly; only one that asks for
// this very port with SO_REUSEADDR could still take it.
HeldPort::HeldPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (m_socket < 0 || !allowReuse(m_socket) || bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (m_socket >= 0) close(m_socket);
        throw std::runtime_error("cannot hold a port on the loopback interface");
    }
    m_number = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    close(m_socket);
}

LoopbackServer::LoopbackServer(const AddRoutes& addRoutes, const std::optional<TlsFiles>& tls, int port) {
    const auto adopt = [this](auto server) {
        m_stopAndJoin = [this, stoppable = server.get()] { stoppable->stopAndJoin(m_thread); };
        m_server = std::move(server);
    };
    if (tls) {
        adopt(std::make_unique<StoppableServer<httplib::SSLServer>>(tls->certificate.c_str(), tls->privateKey.c_str()));
    } else {
        adopt(std::make_unique<StoppableServer<httplib::Server>>());
    }
    configure(*m_server);
    addRoutes(*m_server);

    if (port == 0) {
        m_port = m_server->bind_to_any_port(kLoopback);
    } else if (m_server->bind_to_port(kLoopback, port)) {
        m_port = port;
    }
    if (m_port <= 0) throw std::runtime_error("cannot listen on the loopback interface");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    m_stopAndJoin();
}

}  // namespace backend
