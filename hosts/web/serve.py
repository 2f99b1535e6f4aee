#!/usr/bin/env python3
"""Serves the built page folder over HTTP with the MIME types the page needs.

Only the given folder is served (the standard library's handler refuses paths
that leave it), on loopback unless another address is asked for. With a
certificate and its key it serves HTTPS: a phone's browser gives the motion
sensor and the share sheet only to secure pages, and loopback is one.
"""
import argparse
import functools
import http.server
import ssl
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
        ".css": "text/css",
    }

    # A rebuilt game must not meet a stale copy in the browser's cache.
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class PageServer(http.server.ThreadingHTTPServer):
    # A browser that stops a download it no longer needs is no error.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080, help="0 takes a free one")
    parser.add_argument("--bind", default="127.0.0.1", help="address to listen on (default: loopback only)")
    parser.add_argument("--cert", help="PEM certificate: serve HTTPS")
    parser.add_argument("--key", help="the certificate's PEM private key")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    args = parser.parse_args()
    if bool(args.cert) != bool(args.key):
        parser.error("--cert and --key go together")
    handler = functools.partial(PageHandler, directory=args.folder)
    server = PageServer((args.bind, args.port), handler)
    server.verbose = args.verbose
    scheme = "http"
    if args.cert:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(args.cert, args.key)
        server.socket = tls.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    host = f"[{args.bind}]" if ":" in args.bind else args.bind
    print(f"serving {args.folder} on {scheme}://{host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
