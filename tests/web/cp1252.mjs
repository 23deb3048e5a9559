// The test programs' bytes and the page's text: each argument and answer of
// the driver is bytes in hex, Windows-1252 for the window's texts, UTF-8 for
// file names. Node 20's TextDecoder('windows-1252') decodes
// 0x80..0x9F as Latin-1 control characters: those 32 are spelled out here.
const highCharacters = [
    0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039, 0x152, 0x8d, 0x17d, 0x8f,
    0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161, 0x203a, 0x153, 0x9d, 0x17e,
    0x178,
];
const characterOf = (byte) => String.fromCodePoint(byte >= 0x80 && byte < 0xa0 ? highCharacters[byte - 0x80] : byte);
const toCp1252 = new Map();
for (let byte = 0; byte < 256; ++byte) toCp1252.set(characterOf(byte), byte);
// The text of the bytes `hex` ('-' for none), Windows-1252 unless `encoding` is 'utf-8'.
export const decode = (hex, encoding) => {
    const bytes = hex === '-' ? new Uint8Array() : Uint8Array.from(Buffer.from(hex, 'hex'));
    return encoding === 'utf-8' ? new TextDecoder().decode(bytes) : Array.from(bytes, characterOf).join('');
};
export const hexOfBytes = (bytes) => (bytes.length === 0 ? '-' : Buffer.from(bytes).toString('hex'));
// Windows-1252 bytes of `text` in hex, '?' for a character it lacks.
export const hexOf = (text) => hexOfBytes(Array.from(String(text), (c) => toCp1252.get(c) ?? 0x3f));
