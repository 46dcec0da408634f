/*
 * Puts a TLS endpoint in front of a plain server by running openssl for a self-signed certificate
 * and then a Python script that relays bytes both ways. The script loads certificate and key as it
 * starts, so openssl has to finish first. Trust and the destructor work on the environment of the
 * whole test process.
 */
#include "server_support/tls_proxy.h"

#include <cstdlib>
#include <stdexcept>

namespace server_support {
namespace {

constexpr const char* kTrustVariable = "SSL_CERT_FILE";

/// Takes a certificate, its key and the server's port, and prints its own port.
constexpr const char* kTlsProxy = R"(
import asyncio, ssl, sys
async def copy(reader, writer):
    while data := await reader.read(4096):
        writer.write(data)
    writer.close()
async def serve(reader, writer):
    from_server, to_server = await asyncio.open_connection("127.0.0.1", sys.argv[3])
    await asyncio.gather(copy(reader, to_server), copy(from_server, writer))
async def main():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[1], sys.argv[2])
    proxy = await asyncio.start_server(serve, "127.0.0.1", 0, ssl=tls)
    print("port", proxy.sockets[0].getsockname()[1], flush=True)
    await proxy.serve_forever()
asyncio.run(main())
)";

}  // namespace

TlsProxy::TlsProxy(const std::string& serverUrl) {
  const std::string key = folder.Path() + "/key.pem";
  ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                        "-out", certificate, "-keyout", key});
  if (openssl.Finish() != 0) throw std::runtime_error("Cannot make a certificate:\n" + openssl.Output());
  const std::string serverPort = serverUrl.substr(serverUrl.rfind(':') + 1);
  process.emplace(std::vector<std::string>{"python3", "-c", kTlsProxy, certificate, key, serverPort});
  // The script listens on port 0 and prints the port that the system chose, so "port 40123" leaves
  // "40123".
  const std::string line = process->ReadUntil("port ");
  port = line.substr(line.rfind(' ') + 1);
}

TlsProxy::~TlsProxy() { unsetenv(kTrustVariable); }

// OpenSSL looks at this variable when a context loads its default paths, so call this before the
// client does that.
void TlsProxy::Trust() const { setenv(kTrustVariable, certificate.c_str(), 1); }

}  // namespace server_support
