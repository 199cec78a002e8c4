// Under Node the console reads scripts and writes saves and screenshots by host paths, as the
// desktop binary does: each top-level host folder is mounted at the same path, and the working
// folder is the one Node was started in. /dev and /proc stay the module's own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function mountHostFiles() {
  var hostFs = require('fs');
  var own = { dev: true, proc: true, sys: true };
  hostFs.readdirSync('/').forEach(function (name) {
    var path = '/' + name;
    var found = own[name] ? null : hostFs.statSync(path, { throwIfNoEntry: false });
    if (!found || !found.isDirectory()) return;
    if (!FS.analyzePath(path).exists) FS.mkdir(path);
    FS.mount(NODEFS, { root: path }, path);
  });
  FS.chdir(process.cwd());
});
