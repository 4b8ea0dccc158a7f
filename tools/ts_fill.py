#!/usr/bin/env python3
# Fills the unfinished entries of a .ts file from a JSON object of source text -> translation,
# and names the sources it had no translation for. Finished entries are left as they are.
# Usage: ts_fill.py <ts> <json>
import sys, json, html, re
ts, d = sys.argv[1], json.load(open(sys.argv[2]))
s = open(ts, encoding='utf-8').read()
def esc(t): return t.replace('&','&amp;').replace('<','&lt;').replace('>','&gt;')
missing=[]
def sub(m):
    src = html.unescape(m.group(1))
    if src in d:
        return f'<source>{m.group(1)}</source>\n        <translation>{esc(d[src])}</translation>'
    missing.append(src); return m.group(0)
s = re.sub(r'<source>([^<]*)</source>\n\s*<translation type="unfinished"></translation>', sub, s, flags=re.S)
open(ts,'w',encoding='utf-8').write(s)
print("missing:", missing)
