// ESLint over the project's JavaScript (tests/web/check-js.sh runs it from
// the source tree's top, so the patterns below are from there). The
// packages come from this folder's lock file, beside this file.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        linterOptions: {reportUnusedDisableDirectives: 'error'},
        rules: {
            'no-var': 'error',
            'prefer-const': 'error',
            eqeqeq: 'error',
            // A caught error that goes unread is named all the same, for the reader.
            'no-unused-vars': ['error', {caughtErrors: 'none'}],
        },
    },
    // The page's code, which the link puts in the middle of strumo.js
    // (--pre-js), after the 'use strict' that begins it (StrictMode.js).
    // Module is emscripten's.
    {
        files: ['ui/web/Page.js', 'output/web/WebFiles.js'],
        languageOptions: {
            sourceType: 'script',
            parserOptions: {ecmaFeatures: {impliedStrict: true}},
            globals: {...globals.browser, Module: 'readonly'},
        },
        rules: {strict: 'error'},
    },
    // Scripts of their own: strumo.js's first statement, the page's start,
    // and the test pages' stand-in pickers.
    {
        files: ['ui/web/StrictMode.js', 'ui/web/static/*.js', 'tests/web/pickers.js'],
        languageOptions: {sourceType: 'script', globals: globals.browser},
        rules: {strict: ['error', 'global']},
    },
    // The benchmark, a CommonJS program of Node's; its page.evaluate()
    // bodies run in the page.
    {
        files: ['benchmarks/web/*.js'],
        languageOptions: {sourceType: 'commonjs', globals: {...globals.node, ...globals.browser}},
        rules: {strict: ['error', 'global']},
    },
    // The tests' and scripts' modules, run by Node; a page.evaluate() body
    // among them runs in the page.
    {
        files: ['**/*.mjs'],
        languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser}},
    },
];
