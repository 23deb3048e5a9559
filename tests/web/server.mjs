// The page's folder served on 127.0.0.1, on a port of the system's choice,
// by the server scripts/serve-web.sh runs, with the headers a deployment
// sends (the build copies serve-web.mjs beside this file); every request it
// is asked is noted, and a test may have it answer a file otherwise, as a
// broken or half-copied folder would.
import {servePage} from './serve-web.mjs';

// Serves `folder`; resolves to {origin, served, close, alter}: `served` the
// paths asked, in order; `alter.answer`, when set, (name, body) -> an answer
// of its own ({status, body, headers}) or undefined for the file as it is.
// `made` maps a file's name ("index.html") to a function that makes its body
// from the file's (null when the folder has none), in place of the file.
export async function serve(folder, made = {}) {
    const served = [];
    const alter = {answer: null};
    const {origin, close} = await servePage(folder, 0, {
        onRequest: (url) => served.push(url),
        alter: (name, body) => (made[name] ? {body: Buffer.from(made[name](body))} : alter.answer?.(name, body)),
    });
    return {origin, served, close, alter};
}
