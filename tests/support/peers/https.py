"""Answers "hello" over HTTPS with a new self-signed certificate for "localhost", which it leaves in FOLDER/cert.pem.

Usage: https.py FOLDER. Prints its port.
"""
import http.server
import sys

import selfsigned


class Hello(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "5")
        self.end_headers()
        self.wfile.write(b"hello")

    def log_message(self, *arguments):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Hello)
server.handle_error = lambda *arguments: None
server.socket = selfsigned.server_context(sys.argv[1]).wrap_socket(server.socket, server_side=True)
print(server.server_port)
server.serve_forever()
