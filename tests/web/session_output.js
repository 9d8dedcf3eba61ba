// Linked before encounters_session's own JavaScript (--pre-js): its lines go
// to standard output in synchronous writes. Node writes to a pipe
// asynchronously, and the tool's exit drops what is still waiting: a test
// reading slowly, on a busy machine, got the first few screens of a session
// only. A write the pipe is too full to take whole is waited on.
const sessionOutput = require("fs");

Module["print"] = (text) => {
  const bytes = Buffer.from(text + "\n");
  const pause = new Int32Array(new SharedArrayBuffer(4));
  for (let done = 0; done < bytes.length; ) {
    try {
      done += sessionOutput.writeSync(1, bytes, done);
    } catch (error) {
      if (error.code !== "EAGAIN") {
        throw error;
      }
      Atomics.wait(pause, 0, 0, 5);
    }
  }
};
