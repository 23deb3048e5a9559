// Serves the page's folder as a deployment should (scripts/serve-web.sh runs
// it; the web tests serve the page through it too, tests/web/server.mjs):
//  - the page's Content-Security-Policy, read from its index.html, as a
//    header, with frame-ancestors 'none', which no <meta> policy can carry:
//    no other site may frame the page;
//  - X-Content-Type-Options: nosniff, each file under its own type;
//  - Cache-Control: no-cache with an ETag: the browser asks each time
//    whether a file changed (a 304 when not), so that a new sw.js, and with
//    it a new page, is seen at the next visit;
//  - gzip for what compresses (text, the .wasm), as asked by Accept-Encoding.
//
//   node serve-web.mjs <page folder> [port]   (on 127.0.0.1)
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.ttf': 'font/ttf',
    '.woff': 'font/woff',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
};
// Already compressed: gzip would only add to them.
export const packed = new Set(['.png', '.woff', '.woff2', '.ico']);

// The policy of the page's own <meta>, with what only a header can say.
export async function policyOf(folder) {
    const index = await readFile(path.join(folder, 'index.html'), 'utf-8');
    const meta = index.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)"/);
    if (!meta) throw new Error(`${folder}/index.html has no Content-Security-Policy`);
    return `${meta[1]}; frame-ancestors 'none'`;
}

// Serves `folder` on 127.0.0.1:`port` (0: the system's choice). `options`:
//   onRequest(url)          told of each request, in order;
//   alter(name, body)       may answer a file otherwise: {status, body, headers} (tests);
//                           body is null for a file the folder lacks.
// Resolves to {origin, close}.
export async function servePage(folder, port = 0, options = {}) {
    const root = path.resolve(folder);
    const policy = await policyOf(root);
    const kept = new Map(); // file -> {mtime, size, body, gzipped, etag}
    const load = async (file) => {
        const about = await stat(file);
        const known = kept.get(file);
        if (known && known.mtime === about.mtimeMs && known.size === about.size) return known;
        const body = await readFile(file);
        const entry = {
            mtime: about.mtimeMs,
            size: about.size,
            body,
            etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
        };
        kept.set(file, entry);
        return entry;
    };
    const server = createServer(async (request, response) => {
        options.onRequest?.(request.url);
        const common = {
            'Content-Security-Policy': policy,
            'X-Content-Type-Options': 'nosniff',
            'Referrer-Policy': 'no-referrer',
        };
        let name;
        try {
            name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        } catch {
            response.writeHead(400, common).end();
            return;
        }
        const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
        if (!file.startsWith(root + path.sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(403, common).end();
            return;
        }
        // A test may answer a file the folder lacks: its body is then null.
        const entry = await load(file).catch(() => null);
        const extension = path.extname(file);
        const altered = options.alter?.(path.relative(root, file), entry?.body ?? null);
        const body = altered?.body ?? entry?.body;
        if (body === undefined || body === null) {
            response.writeHead(404, common).end();
            return;
        }
        const headers = {
            ...common,
            'Content-Type': types[extension] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
            ...(altered?.headers ?? {}),
        };
        if (altered === undefined || altered === null) {
            headers.ETag = entry.etag;
            if (request.headers['if-none-match'] === entry.etag) {
                response.writeHead(304, headers).end();
                return;
            }
        }
        const status = altered?.status ?? 200;
        let sent = body;
        if (!packed.has(extension)) {
            headers.Vary = 'Accept-Encoding';
            if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
                if (altered === undefined || altered === null) entry.gzipped ??= gzipSync(entry.body, {level: 9});
                sent = altered ? gzipSync(body) : entry.gzipped;
                headers['Content-Encoding'] = 'gzip';
            }
        }
        headers['Content-Length'] = sent.length;
        response.writeHead(status, headers);
        response.end(request.method === 'HEAD' ? undefined : sent);
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
    return {origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close()};
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('Usage: node serve-web.mjs <page folder> [port]');
        process.exit(2);
    }
    const {origin} = await servePage(folder, Number(port ?? 8080));
    console.log(`${folder} servi sur ${origin}/`);
}
