#!/usr/bin/env python3
"""An independent file-stream peer for the file-transfer client's tests.

  wsfilepeer.py receive OUT SIZE   takes one connection, stores SIZE bytes of
                                   binary messages in OUT, then closes (1000)
  wsfilepeer.py send IN            takes one connection, sends IN in slices of
                                   5120 bytes, then waits for the client to close

It listens on 127.0.0.1 with a port chosen by the system and prints the port
on its first line of output.
"""
import asyncio
import sys

import websockets

SLICE = 5120


async def main():
    mode = sys.argv[1]
    done = asyncio.get_running_loop().create_future()

    async def receive(ws, path=None):
        out_path, size = sys.argv[2], int(sys.argv[3])
        received = bytearray()
        messages = 0
        async for message in ws:
            if not isinstance(message, bytes):
                continue
            received += message
            messages += 1
            if len(received) >= size:
                break
        with open(out_path, "wb") as out:
            out.write(received)
        await ws.close(code=1000, reason="Connections closed by server.")
        print("messages", messages, flush=True)
        done.set_result(True)

    async def send(ws, path=None):
        with open(sys.argv[2], "rb") as source:
            data = source.read()
        for start in range(0, len(data), SLICE):
            await ws.send(data[start:start + SLICE])
        try:
            await ws.wait_closed()
        finally:
            done.set_result(True)

    handler = receive if mode == "receive" else send
    async with websockets.serve(handler, "127.0.0.1", 0, max_size=None) as server:
        port = server.sockets[0].getsockname()[1]
        print(port, flush=True)
        await asyncio.wait_for(done, timeout=20)


if __name__ == "__main__":
    asyncio.run(main())
