#!/bin/sh
# Makes the test certificate authority and the fake master's certificate for
# the wss tests: run once in this folder, commit ca.crt, server.crt and
# server.key. The authority's key is thrown away, so nothing else can be
# signed with it. Valid from 2020 to 2120, whatever the machine's clock says.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/db"
: > "$work/db/index.txt"
cat > "$work/ca.cnf" <<CNF
[ ca ]
default_ca = testca
[ testca ]
database = $work/db/index.txt
new_certs_dir = $work/db
serial = $work/db/serial
default_md = sha256
policy = anything
copy_extensions = none
unique_subject = no
[ anything ]
organizationName = optional
commonName = supplied
[ ca_ext ]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[ server_ext ]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost
authorityKeyIdentifier = keyid
CNF
echo 1000 > "$work/db/serial"

openssl req -new -newkey rsa:2048 -nodes -subj "/O=Ambervault tests/CN=Ambervault test CA" \
    -keyout "$work/ca.key" -out "$work/ca.csr"
openssl ca -batch -config "$work/ca.cnf" -selfsign -keyfile "$work/ca.key" \
    -startdate 20200101000000Z -enddate 21200101000000Z -extensions ca_ext \
    -in "$work/ca.csr" -out "$work/ca.pem"
openssl x509 -in "$work/ca.pem" -out ca.crt

openssl req -new -newkey rsa:2048 -nodes -subj "/O=Ambervault tests/CN=127.0.0.1" \
    -keyout server.key -out "$work/server.csr"
openssl ca -batch -config "$work/ca.cnf" -cert ca.crt -keyfile "$work/ca.key" \
    -startdate 20200101000000Z -enddate 21200101000000Z -extensions server_ext \
    -in "$work/server.csr" -out "$work/server.pem"
openssl x509 -in "$work/server.pem" -out server.crt
