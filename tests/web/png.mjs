// PNG files as pixels, with Node's own zlib: the screenshots the look tests
// compare, of 8-bit RGB or RGBA, not interlaced (what Qt and Chromium write).
import {inflateSync} from 'node:zlib';

// {width, height, at(x, y) -> [r, g, b]} of the PNG file's bytes.
export function readPng(bytes) {
    if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
    let offset = 8;
    let header = null;
    const data = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset);
        const type = bytes.toString('latin1', offset + 4, offset + 8);
        const body = bytes.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR')
            header = {
                width: body.readUInt32BE(0),
                height: body.readUInt32BE(4),
                depth: body[8],
                colour: body[9],
                interlace: body[12],
            };
        else if (type === 'IDAT') data.push(body);
        offset += 12 + length;
    }
    const channels = {2: 3, 6: 4}[header?.colour];
    if (!channels || header.depth !== 8 || header.interlace !== 0)
        throw new Error('only 8-bit RGB or RGBA PNG files, not interlaced');
    const {width, height} = header;
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[y * stride + i - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
            let value = line[i];
            if (filter === 1) value += left;
            else if (filter === 2) value += up;
            else if (filter === 3) value += (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft;
                const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                value += a <= b && a <= c ? left : b <= c ? up : upLeft;
            }
            pixels[y * stride + i] = value & 0xff;
        }
    }
    const at = (x, y) => {
        const i = y * stride + x * channels;
        return [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
    return {width, height, at};
}
