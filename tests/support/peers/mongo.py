"""A MongoDB peer with one account. It checks the nonce login and SCRAM-SHA-256, and refuses all else without them.

Usage: mongo.py DATABASE USER PASSWORD [FOLDER]. Prints its port, then each write and getLastError as a line of
canonical JSON. With a FOLDER it speaks only TLS, with a new self-signed certificate for "localhost" that it leaves in
FOLDER/cert.pem.
"""
import base64
import hashlib
import hmac
import os
import sys
import threading

import mockupdb
from bson import json_util

import selfsigned

database, user, password = sys.argv[1:4]
tls_folder = sys.argv[4] if len(sys.argv) > 4 else None
ITERATIONS = 4096
nonce = os.urandom(8).hex()
salt = os.urandom(28)
conversations = {}
admitted = set()


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


def mac(key, text):
    return hmac.digest(key, text.encode(), "sha256")


def encoded(data):
    return base64.b64encode(data).decode()


def admit_if(request, proven, **reply):
    if not proven or request.doc.get("$db", request.namespace) != database:
        return request.command_err(18, "Authentication failed.")
    admitted.add(request.client_port)
    return request.ok(**reply)


def start_scram(request):
    first = bytes(request["payload"]).decode()[len("n,,"):]
    challenge = f"r={first.split(',r=')[1]}{nonce},s={encoded(salt)},i={ITERATIONS}"
    conversations[request.client_port] = f"{first},{challenge}"
    return request.ok(conversationId=1, done=False, payload=challenge.encode())


def finish_scram(request):
    final, proof = bytes(request["payload"]).decode().split(",p=")
    transcript = f"{conversations[request.client_port]},{final}"
    salted = hashlib.pbkdf2_hmac("sha256", password.encode(), salt, ITERATIONS)
    client_key = mac(salted, "Client Key")
    signature = mac(hashlib.sha256(client_key).digest(), transcript)
    expected = encoded(bytes(a ^ b for a, b in zip(client_key, signature)))
    verifier = "v=" + encoded(mac(mac(salted, "Server Key"), transcript))
    proven = proof == expected and transcript.startswith(f"n={user},")
    return admit_if(request, proven, conversationId=1, done=True, payload=verifier.encode())


def respond(request):
    command = request.command_name.lower()
    if command in ("ismaster", "hello"):
        return request.ok(ismaster=True, minWireVersion=0, maxWireVersion=6, saslSupportedMechs=["SCRAM-SHA-256"])
    if command == "getnonce":
        return request.ok(nonce=nonce)
    if command == "authenticate":
        key = md5(nonce + user + md5(f"{user}:mongo:{password}"))
        return admit_if(request, (request["user"], request["nonce"], request["key"]) == (user, nonce, key))
    if command == "saslstart":
        return start_scram(request)
    if command == "saslcontinue":
        return finish_scram(request)
    if request.client_port not in admitted:
        return request.command_err(13, "Unauthorized")
    if command in ("update", "getlasterror"):
        print(json_util.dumps(request.doc, json_options=json_util.CANONICAL_JSON_OPTIONS))
    return request.ok(n=1)


class TlsListener:
    """Shakes hands in each connection's own thread, so that a client who refuses the certificate stops no other."""

    def __init__(self, listening, context):
        self.listening, self.context = listening, context

    def accept(self):
        client, address = self.listening.accept()
        return self.context.wrap_socket(client, server_side=True, do_handshake_on_connect=False), address

    def __getattr__(self, name):
        return getattr(self.listening, name)


if tls_folder:
    # The library's own certificate names no host that a client could check.
    tls = selfsigned.server_context(tls_folder)
    mockupdb._ssl = type("Tls", (), {"wrap_socket": staticmethod(lambda listening, **_: TlsListener(listening, tls))})
server = mockupdb.MockupDB(ssl=bool(tls_folder))
server.autoresponds(respond)
print(server.run())
threading.Event().wait()
