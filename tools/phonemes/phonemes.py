#!/usr/bin/python3
"""The phoneme model: its training data, its training, and the weights file that the app reads.

    phonemes.py data FOLDER [--rooms]  gathers the speech of data.tsv into FOLDER (features and phonemes)
    phonemes.py train FOLDER WEIGHTS [EPOCHS] [--rooms]
                                       trains from nothing on FOLDER and writes the weights
    phonemes.py tune WEIGHTS RECORDINGS LANGUAGE OUT [VOICE...] [--passes=N] [--work=FOLDER]
                                       [--rivals=WEIGHT] [--warps] [--copies=N] [--seed=N]
                                       trains WEIGHTS on for a few passes on the people's voices of RECORDINGS (the
                                       voice bench's, as tools/bench/fetch-recordings puts them) in LANGUAGE, all but
                                       the VOICEs left out, beside some of its first training's sounds of LANGUAGE,
                                       and writes OUT

--rooms is the recipe of the Spanish and French network: every sound heard through a room and a microphone drawn at
random, the recorded voices at more speeds, and more of each sound hidden in training. Give it to both commands.
--rivals teaches tune to hear each recording as its own line rather than another of its theme, at that weight beside
the usual loss; --warps hears half of the changed recordings through mel bands laid 0.88 to 1.12 times as high;
--copies=N tunes on N changed copies of each person's recording rather than 8; --seed=N draws the changed copies, the
batches and what training hides with another seed (the replayed sounds are drawn with the first training's all the
same), so that what a recipe gains can be told from what another seed moves.

The features here and in src/platform/backends/phonemes/Features.cpp are the same, step for step.
"""

import gzip
import json
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import time
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

SEED = 20261230
RATE = 16000
BANDS = 40
WINDOW = 400
HOP = 160
FFT = 512
LOWEST_HERTZ = 60.0
HIGHEST_HERTZ = 7600.0
FLOOR = 1e-6
# Threads for gathering and training; THREADS in the environment overrides the default.
WORKERS = int(os.environ.get("THREADS", "6"))
EPOCHS = 6

LANGUAGES = {
    # language: (espeak-ng voice, recorded voice folder)
    "es": ("es", "es_MX_f_Allison"),
    "fr": ("fr", "fr_CA_f_June"),
    "en": ("en-us", "en_US_f_Allison"),
    "it": ("it", "it_IT_m_Carlo"),
}
ESPEAK_VARIANTS = ["m1", "m2", "m3", "m4", "m5", "m6", "m7", "f1", "f2", "f3", "f4", "f5", "klatt", "klatt2",
                   "klatt3", "klatt4", "Annie", "Alicia", "belinda", "linda", "steph", "aunty", "adam", "max",
                   "benjamin", "paul", "quincy", "zac", "Andy", "shelby", "travis", "victor"]
FESTIVAL_VOICES = {"en": ["kal_diphone", "ked_diphone", "cmu_us_slt_arctic_hts"], "it": ["lp_diphone", "pc_diphone"]}
# Played faster, a voice's formants and pitch rise as a child's do.
SHIFTS = [0.88, 0.94, 1.0, 1.0, 1.08, 1.16, 1.24, 1.32, 1.4]
# The speeds of the recorded voices, the only real ones; with --rooms at more speeds.
RECORDED_SHIFTS = {False: [0.92, 1.0, 1.12, 1.25, 1.38], True: [0.88, 0.92, 1.0, 1.06, 1.12, 1.2, 1.28, 1.38]}
ROOT = Path(__file__).resolve().parents[2]


# ---------------------------------------------------------------------------------------------------------- features

def mel(hertz):
    return 2595.0 * np.log10(1.0 + hertz / 700.0)


def warped(hertz, warp):
    """Frequencies laid `warp` times higher, up to a bend above which the bands close up again to the highest."""
    bend = 0.85 * HIGHEST_HERTZ * min(1.0, 1.0 / warp)
    return np.where(hertz <= bend, hertz * warp,
                    warp * bend + (HIGHEST_HERTZ - warp * bend) * (hertz - bend) / (HIGHEST_HERTZ - bend))


def mel_filters(warp=1.0):
    edges = 700.0 * (10.0 ** (np.linspace(mel(LOWEST_HERTZ), mel(HIGHEST_HERTZ), BANDS + 2) / 2595.0) - 1.0)
    if warp != 1.0:
        edges = warped(edges, warp)
    bins = np.arange(FFT // 2 + 1) * RATE / FFT
    filters = np.zeros((BANDS, FFT // 2 + 1), dtype=np.float64)
    for band in range(BANDS):
        low, centre, high = edges[band], edges[band + 1], edges[band + 2]
        rising = (bins - low) / (centre - low)
        falling = (high - bins) / (high - centre)
        filters[band] = np.maximum(0.0, np.minimum(rising, falling))
    return filters


FILTERS = mel_filters()
HANN = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(WINDOW) / WINDOW)


def features(samples, warp=1.0):
    """40 log-mel energies per 10 ms of 16 kHz samples, less their mean over the sound; with `warp`, the bands laid
    that many times higher."""
    sound = np.asarray(samples, dtype=np.float64)
    peak = max(np.max(np.abs(sound)) if sound.size else 0.0, 1e-9)
    sound = sound / peak * 0.5
    sound = np.append(sound[:1], sound[1:] - 0.97 * sound[:-1])
    frames = 1 + (len(sound) - WINDOW) // HOP if len(sound) >= WINDOW else 0
    if frames == 0:
        return np.zeros((0, BANDS), dtype=np.float32)
    index = np.arange(WINDOW)[None, :] + HOP * np.arange(frames)[:, None]
    spectrum = np.abs(np.fft.rfft(sound[index] * HANN, FFT)) ** 2
    energies = np.log(spectrum @ (FILTERS if warp == 1.0 else mel_filters(warp)).T + FLOOR)
    return (energies - energies.mean(axis=0)).astype(np.float32)


# ---------------------------------------------------------------------------------------------------------- phonemes

STRESS = str.maketrans("", "", "ˈˌ-ː")


def phonemes_of(language, texts):
    """espeak-ng's phonemes for each text, as lists of symbols; None where it switches language."""
    voice = LANGUAGES[language][0]
    result = subprocess.run(["espeak-ng", "-q", "--ipa=1", "-v", voice], input="\n".join(texts) + "\n",
                            capture_output=True, text=True, check=True)
    lines = result.stdout.strip("\n").split("\n")
    if len(lines) != len(texts):
        # A text that espeak-ng splits into sentences gives more than one line: ask one at a time.
        return [phonemes_of(language, [text])[0] if len(texts) > 1 else split_phonemes(" ".join(lines))
                for text in texts]
    return [split_phonemes(line) for line in lines]


def split_phonemes(line):
    if "(" in line:
        return None
    return [symbol for symbol in re.split(r"[_\s]+", line.translate(STRESS)) if symbol]


def respellings():
    table = {}
    for line in (ROOT / "content/respellings.tsv").read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        language, words, spelling = line.split("\t")
        table.setdefault(language, []).append((words.strip("[]"), spelling))
    return table


def respelled(language, text, table):
    for words, spelling in table.get(language, []):
        text = re.sub(r"(?<![\w'])" + re.escape(words) + r"(?![\w'])", spelling, text)
    return text


# ---------------------------------------------------------------------------------------------------------- sources

def prompts(language):
    """The recorded prompts of one language, as (file, text)."""
    folder = Path("/usr/share/asterisk/sounds") / LANGUAGES[language][1]
    listing = Path(f"/usr/share/doc/asterisk-core-sounds-{language}/core-sounds-{language}.txt.gz")
    found = []
    for line in gzip.open(listing, "rt", encoding="utf-8", errors="replace"):
        name, colon, text = line.partition(":")
        text = re.sub(r"\[.*?\]|\(.*?\)", "", text).strip()
        if not colon or name.startswith(";") or not text or any(char.isdigit() for char in text):
            continue
        file = folder / (name.strip() + ".g722")
        if file.exists():
            found.append((str(file), text))
    return found


def theme_lines(language):
    """The words and sentences of the app's themes, which the synthetic voices say."""
    edition = {"es": "spanish", "fr": "french", "en": "english"}.get(language)
    lines = set()
    if edition:
        for file in (ROOT / "build/share/kivozam" / edition).glob("**/dictionaries/*.txt"):
            lines.update(line for line in file.read_text().splitlines() if line and line != "#")
    return sorted(lines)


def clauses(text):
    return [part.strip() for part in re.split(r"[.,;:!?¿¡]", text) if len(part.strip().split()) >= 1]


def read_wave(path):
    with wave.open(str(path)) as file:
        assert file.getnchannels() == 1 and file.getsampwidth() == 2
        return np.frombuffer(file.readframes(file.getnframes()), dtype=np.int16).astype(np.float32), file.getframerate()


def sox_to_rate(source, shift, rooms=None, decode_g722=False):
    """The sound at 16 kHz, played `shift` times faster, and if `rooms` is a random generator, in a room and through a
    microphone of its choosing."""
    with tempfile.TemporaryDirectory() as folder:
        plain = Path(folder) / "plain.wav"
        if decode_g722:
            subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "g722", "-i", source, "-ac", "1", str(plain)],
                           check=True)
            source = str(plain)
        out = Path(folder) / "out.wav"
        # -R seeds sox's dither alike on every run, so that the data come out the same.
        effects = ["speed", str(shift)] + (heard_through(rooms) if rooms else [])
        subprocess.run(["sox", "-R", "-q", source, "-r", str(RATE), "-c", "1", "-b", "16", str(out)] + effects,
                       check=True)
        samples, _ = read_wave(out)
    return samples


def heard_through(rng):
    """sox effects for the way to the microphone: a slower or faster speaker, a room's echo, a narrower or duller
    microphone. A new voice differs from the recorded ones in all of these, and none of them should change a phoneme."""
    effects = []
    if rng.random() < 0.5:
        effects += ["tempo", "-s", f"{rng.uniform(0.8, 1.25):.3f}"]
    if rng.random() < 0.4:
        effects += ["reverb", str(rng.randint(10, 70)), str(rng.randint(20, 80)), str(rng.randint(10, 100)), "100",
                    str(rng.randint(0, 20))]
    if rng.random() < 0.3:
        effects += ["lowpass", str(rng.randint(3400, 7000))]
    if rng.random() < 0.3:
        effects += ["highpass", str(rng.randint(80, 300))]
    if rng.random() < 0.3:
        effects += ["equalizer", str(rng.randint(300, 4000)), "1.5q", f"{rng.uniform(-8, 8):.1f}"]
    if effects:
        effects += ["gain", "-n", "-3"]
    return effects


def noisy(samples, rng):
    """Some of the sounds get a room's hiss or hum, at 10 to 40 dB below the speech."""
    if rng.random() < 0.5:
        return samples
    power = float(np.mean(samples ** 2)) + 1e-9
    level = math.sqrt(power / 10 ** (rng.uniform(10, 40) / 10))
    if rng.random() < 0.5:
        noise = np.random.default_rng(rng.randrange(1 << 30)).normal(0, level, len(samples))
    else:
        hertz = rng.uniform(50, 200)
        noise = level * np.sqrt(2) * np.sin(2 * np.pi * hertz * np.arange(len(samples)) / RATE)
    return (samples + noise).astype(np.float32)


def job_recording(args):
    file, shift, labels, seed, rooms = args
    rng = random.Random(seed)
    return features(noisy(sox_to_rate(file, shift, rng if rooms else None, decode_g722=True), rng)), labels


def job_espeak(args):
    language, text, labels, seed, rooms = args
    rng = random.Random(seed)
    variant = rng.choice(ESPEAK_VARIANTS)
    with tempfile.TemporaryDirectory() as folder:
        spoken = Path(folder) / "spoken.wav"
        subprocess.run(["espeak-ng", "-v", f"{LANGUAGES[language][0]}+{variant}", "-p", str(rng.randint(15, 95)),
                        "-s", str(rng.randint(110, 190)), "-w", str(spoken), text], check=True)
        samples = sox_to_rate(str(spoken), rng.choice(SHIFTS), rng if rooms else None)
    return features(noisy(samples, rng)), labels


def job_festival(args):
    language, voice, text, labels, seed, rooms = args
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        spoken = Path(folder) / "spoken.wav"
        script = Path(folder) / "text.txt"
        script.write_text(text + "\n", encoding="latin-1", errors="replace")
        subprocess.run(["text2wave", "-eval", f"(voice_{voice})", "-o", str(spoken), str(script)], check=True,
                       capture_output=True)
        samples = sox_to_rate(str(spoken), rng.choice(SHIFTS), rng if rooms else None)
    return features(noisy(samples, rng)), labels


def synthetic_texts(language, recorded, table):
    """What the synthetic voices say: the themes' lines and the recorded prompts' clauses, respelled."""
    texts = theme_lines(language)
    for _, text in recorded:
        texts.extend(clause for clause in clauses(text) if len(clause.split()) <= 8)
    return sorted(set(respelled(language, text.lower(), table) for text in texts))


def gather(folder, rooms):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    table = respellings()
    jobs = []
    listing = []
    for language in LANGUAGES:
        recorded = prompts(language)
        labels = phonemes_of(language, [text for _, text in recorded])
        for (file, text), phones in zip(recorded, labels):
            if not phones:
                continue
            listing.append(f"recorded\t{language}\t{Path(file).relative_to('/usr/share/asterisk/sounds')}\t{text}")
            for shift in RECORDED_SHIFTS[rooms]:
                jobs.append((job_recording, (file, shift, phones, rng.randrange(1 << 30), rooms)))

        texts = synthetic_texts(language, recorded, table)
        labels = phonemes_of(language, texts)
        for text, phones in zip(texts, labels):
            if not phones:
                continue
            listing.append(f"espeak-ng\t{language}\t\t{text}")
            for _ in range(4):
                jobs.append((job_espeak, (language, text, phones, rng.randrange(1 << 30), rooms)))
            for voice in FESTIVAL_VOICES.get(language, []):
                if rng.random() < 0.35:
                    jobs.append((job_festival, (language, voice, text, phones, rng.randrange(1 << 30), rooms)))
    (folder / "listing.tsv").write_text("\n".join(listing) + "\n")

    started = time.time()
    results = []
    with ProcessPoolExecutor(WORKERS) as pool:
        futures = [pool.submit(function, arguments) for function, arguments in jobs]
        for count, future in enumerate(futures):
            try:
                results.append(future.result())
            except subprocess.CalledProcessError as error:
                print("skipped:", error, file=sys.stderr)
            if count % 2000 == 0:
                print(f"{count}/{len(jobs)} sounds, {time.time() - started:.0f} s", flush=True)

    symbols = sorted({symbol for _, phones in results for symbol in phones})
    lengths = np.array([len(feature) for feature, _ in results], dtype=np.int64)
    np.save(folder / "features.npy", np.concatenate([feature for feature, _ in results]).astype(np.float16))
    np.save(folder / "lengths.npy", lengths)
    (folder / "labels.json").write_text(json.dumps({"symbols": symbols, "labels": [phones for _, phones in results]},
                                                   ensure_ascii=False))
    print(f"{len(results)} sounds, {lengths.sum() / 100 / 3600:.1f} hours, {len(symbols)} phonemes")


# ---------------------------------------------------------------------------------------------------------- training

def train(folder, weights_file, epochs, rooms):
    import torch
    from torch import nn

    torch.manual_seed(SEED)
    torch.set_num_threads(WORKERS)
    rng = random.Random(SEED)
    folder = Path(folder)
    everything = np.load(folder / "features.npy")
    lengths = np.load(folder / "lengths.npy")
    meta = json.loads((folder / "labels.json").read_text())
    counts = {}
    for phones in meta["labels"]:
        for symbol in phones:
            counts[symbol] = counts.get(symbol, 0) + 1
    # A phoneme heard too seldom to be learnt is left out of the labels.
    symbols = sorted(symbol for symbol, count in counts.items() if count >= 30)
    code = {symbol: index + 1 for index, symbol in enumerate(symbols)}
    starts = np.concatenate([[0], np.cumsum(lengths)])
    sounds = []
    for index, phones in enumerate(meta["labels"]):
        labels = [code[symbol] for symbol in phones if symbol in code]
        if labels and lengths[index] >= 2 * len(labels) + 5 and lengths[index] <= 1500:
            sounds.append((index, labels))
    scale = torch.tensor(1.0 / (everything.astype(np.float32).std(axis=0) + 1e-3))
    print(f"{len(sounds)} sounds, {len(symbols)} phonemes", flush=True)

    model = Network(len(symbols) + 1)
    print(f"{sum(parameter.numel() for parameter in model.parameters())} parameters", flush=True)
    optimiser = torch.optim.AdamW(model.parameters(), lr=2e-3, weight_decay=1e-2)
    loss_of = nn.CTCLoss(blank=0, zero_infinity=True)
    started = time.time()
    step = 0
    steps = None
    for epoch in range(1, epochs + 1):
        batches = batched(sounds, lambda sound: lengths[sound[0]], rng)
        steps = steps or epochs * len(batches)
        model.train()
        total = 0.0
        for number, batch in enumerate(batches):
            progress = min(1.0, step / steps)
            for group in optimiser.param_groups:
                group["lr"] = 2e-3 * min(1.0, step / 300) * 0.5 * (1 + math.cos(math.pi * progress))
            longest = max(lengths[index] for index, _ in batch)
            inputs = torch.zeros(len(batch), BANDS, longest)
            for row, (index, _) in enumerate(batch):
                sound = torch.from_numpy(everything[starts[index]:starts[index + 1]].astype(np.float32))
                inputs[row, :, :len(sound)] = (sound * scale).T
            masked(inputs, rng, rooms)
            loss = learnt(model, optimiser, loss_of, inputs, [int(lengths[index]) for index, _ in batch],
                          [labels for _, labels in batch])
            step += 1
            total += loss
            if number % 200 == 0:
                print(f"  {number}/{len(batches)}: {loss:.3f}, {time.time() - started:.0f} s", flush=True)
        print(f"epoch {epoch}: loss {total / (number + 1):.3f}, {time.time() - started:.0f} s", flush=True)
    model.eval()
    write_weights(model, symbols, scale.numpy(), weights_file)


def batched(sounds, length_of, rng):
    """The sounds in batches of about 12,000 frames, each of sounds of about one length, in a random order."""
    order = sorted(sounds, key=lambda sound: length_of(sound) + rng.uniform(0, 40))
    batches = []
    batch = []
    for sound in order:
        batch.append(sound)
        if len(batch) * length_of(sound) > 12000:
            batches.append(batch)
            batch = []
    if batch:
        batches.append(batch)
    rng.shuffle(batches)
    return batches


def learnt(model, optimiser, loss_of, inputs, lengths, labels):
    """One step of training on a batch; its loss."""
    import torch
    from torch import nn

    outputs = model(inputs).permute(2, 0, 1)
    targets = torch.tensor([label for one in labels for label in one])
    loss = loss_of(outputs, targets, torch.tensor(lengths), torch.tensor([len(one) for one in labels]))
    optimiser.zero_grad()
    loss.backward()
    nn.utils.clip_grad_norm_(model.parameters(), 5.0)
    optimiser.step()
    return loss.item()


def masked(inputs, rng, more):
    """Hides a band or two and a stretch of time in each sound, so that no one cue is relied on. With `more`, wider
    bands and a stretch of time in every 1.5 s of a sound: a new voice puts its formants elsewhere."""
    for row in range(inputs.shape[0]):
        for _ in range(2):
            width = rng.randint(0, 8 if more else 6)
            band = rng.randint(0, BANDS - width)
            inputs[row, band:band + width, :] = 0
        for _ in range(1 + inputs.shape[2] // 150 if more else 1):
            width = rng.randint(0, 10 if more else 8)
            start = rng.randint(0, max(0, inputs.shape[2] - width))
            inputs[row, :, start:start + width] = 0


# ---------------------------------------------------------------------------------------------------------- tuning

# The networks learnt from one recorded voice a language; people's voices differ from it in more than rooms and
# speeds. Tuning goes on from the trained weights, slowly, on recordings of other people saying the themes' words, with
# sounds of its first training beside them, so that what it learnt there is kept.
TUNE_PASSES = 8
TUNE_RATE = 3e-4
TUNE_COPIES = 8
TUNE_REPLAY = 4000
EDITIONS = {"es": "spanish", "fr": "french", "en": "english"}
# What a person may say before a word beside an article: "la letra a", "la lettre a".
LETTER_WORDS = {"es": ["la letra", "letra"], "fr": ["la lettre", "lettre"], "en": ["the letter", "letter"]}
# The voices that the first training already had.
TRAINED_VOICES = {"allison", "june"}
# "l'" is not among them: it is heard only with its word, as the dictionary has it.
ARTICLES = {"es": ["el", "la", "los", "las", "un", "una", "unos", "unas"],
            "fr": ["le", "la", "les", "un", "une", "des", "du"], "en": ["a", "an", "the"]}


def read_weights(path):
    """The layers of a weights file, as write_weights wrote them: (symbols, scale, [(weight, bias, dilation)])."""
    data = Path(path).read_bytes()
    assert data[:4] == b"KZPH"
    version, bands = struct.unpack_from("<II", data, 4)
    assert version == 1 and bands == BANDS
    place = 12
    scale = np.frombuffer(data, "<f4", bands, place).copy()
    place += 4 * bands
    count, size = struct.unpack_from("<II", data, place)
    place += 8
    symbols = data[place:place + size].decode().split("\n")
    assert len(symbols) == count
    place += size
    (layer_count,) = struct.unpack_from("<I", data, place)
    place += 4
    layers = []
    for _ in range(layer_count):
        outputs, inputs, kernel, dilation = struct.unpack_from("<IIII", data, place)
        place += 16
        weight = np.frombuffer(data, "<f4", outputs * inputs * kernel, place).reshape(outputs, inputs, kernel).copy()
        place += 4 * weight.size
        bias = np.frombuffer(data, "<f4", outputs, place).copy()
        place += 4 * outputs
        layers.append((weight, bias, dilation))
    return symbols, scale, layers


def loaded_network(path):
    """The network of a weights file, its batch norms folded into the convolutions and held still: so a batch of a few
    voices cannot move what the whole training measured."""
    import torch

    symbols, scale, layers = read_weights(path)
    model = Network(len(symbols) + 1)
    convolutions = [model.first] + [block.conv for block in model.blocks] + [model.last]
    assert len(convolutions) == len(layers)
    with torch.no_grad():
        for conv, (weight, bias, dilation) in zip(convolutions, layers):
            assert conv.dilation[0] == dilation and tuple(conv.weight.shape) == weight.shape
            conv.weight.copy_(torch.from_numpy(weight))
            conv.bias.copy_(torch.from_numpy(bias))
        for norm in [model.norm] + [block.norm for block in model.blocks]:
            norm.running_mean.zero_()
            norm.running_var.fill_(1.0 - norm.eps)
            norm.weight.fill_(1.0)
            norm.bias.zero_()
            norm.weight.requires_grad_(False)
            norm.bias.requires_grad_(False)
    return model, symbols, scale


def held_norms(model):
    """Training mode for the dropout, but the batch norms keep the statistics that they were folded with."""
    from torch import nn

    model.train()
    for module in model.modules():
        if isinstance(module, nn.BatchNorm1d):
            module.eval()


def targets_of(language):
    """Each theme's words, key: text, in LANGUAGE."""
    column = {"en": 1, "es": 2, "fr": 3}[language]
    result = {}
    for table in (ROOT / "content/themes").glob("*/words.tsv"):
        words = {}
        for line in table.read_text().splitlines()[1:]:
            fields = line.split("\t")
            if len(fields) <= column or not fields[0] or fields[0].startswith("@"):
                continue
            text = fields[column]
            words[fields[0]] = fields[0].replace("_", " ") if text == "=" else text
        result[table.parent.name] = words
    return result


def ways_of(language, theme):
    """Each line of a theme as the app's phoneme dictionary says it: all its ways, and those without the article, as
    lists of symbols."""
    file = ROOT / "build/share/kivozam" / EDITIONS[language] / "app/acousticModelAndroid/arpa" / (theme + ".ipa")
    sayings = {}
    for line in file.read_text().splitlines():
        fields = line.split("\t")
        if len(fields) == 3:
            sayings.setdefault(fields[0], []).append((len(fields[1].split()), split_phonemes(fields[2])))
    ways = {}
    for line, found in sayings.items():
        fewest = min(words for words, _ in found)
        ways[line] = ([phones for _, phones in found], [phones for words, phones in found if words == fewest])
    return ways


def line_of(text):
    """A word's line in the phoneme dictionary: without what the words table notes in brackets, such as a gender."""
    return re.sub(r"[,.!?]", "", re.sub(r"\s*\[.*?\]", "", text).lower())


def ctc_costs(model, scale, feature, candidates, code):
    """The network's cost of each candidate's phonemes for a sound, per frame."""
    import torch

    with torch.no_grad():
        inputs = (torch.from_numpy(feature) * torch.from_numpy(scale)).T[None]
        outputs = model(inputs).permute(2, 0, 1)
    costs = []
    for phones in candidates:
        labels = [code[symbol] for symbol in phones if symbol in code]
        if not labels or len(labels) * 2 > len(feature):
            costs.append(float("inf"))
            continue
        loss = torch.nn.functional.ctc_loss(outputs, torch.tensor([labels]), torch.tensor([len(feature)]),
                                            torch.tensor([len(labels)]), blank=0, reduction="sum", zero_infinity=False)
        costs.append(float(loss) / len(feature))
    return costs


def job_person(args):
    """A person's recording, changed as a new voice, room and microphone change it: its speed (pitch and formants
    together), its pitch alone, a room, a microphone, hiss or hum; with `warps`, half of them heard through mel bands
    laid higher or lower, as another vocal tract puts the formants."""
    file, labels, seed, plain, warps = args
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "out.wav"
        effects = []
        if not plain:
            effects += ["speed", f"{rng.choice(RECORDED_SHIFTS[True]):.3f}"]
            if rng.random() < 0.4:
                effects += ["pitch", str(rng.randint(-300, 500))]
            effects += heard_through(rng)
        subprocess.run(["sox", "-R", "-q", file, "-r", str(RATE), "-c", "1", "-b", "16", str(out)] + effects,
                       check=True)
        samples, _ = read_wave(out)
    warp = 1.0
    if not plain:
        samples = noisy(samples, rng)
        if warps and rng.random() < 0.5:
            warp = rng.uniform(0.88, 1.12)
    return features(samples, warp), labels


def people(recordings, language, voices, model, scale, code):
    """The recordings of each voice of LANGUAGE with the phonemes that the network finds it says best among the ways of
    its line, with or without an article or the word for a letter first: a person may say "un toro" for "el toro"."""
    targets = targets_of(language)
    folder = Path(recordings) / EDITIONS[language] / "plain"
    found = []
    dropped = 0
    articles = [phonemes_of(language, [word])[0] or [] for word in ARTICLES[language] + LETTER_WORDS[language]]
    for voice in voices:
        for file in sorted((folder / voice).glob("*.wav")):
            theme, key = file.name.split(".")[:2]
            line = line_of(targets[theme][key])
            ways, bare = ways_of(language, theme).get(line) or ([phonemes_of(language, [line])[0]],) * 2
            candidates = [way for way in ways if way] + [article + way for article in articles for way in bare if way]
            costs = ctc_costs(model, scale, features(sox_plain(file)), candidates, code)
            best = int(np.argmin(costs))
            # Another wording, or too short a sound for its words: no label is better than a wrong one.
            if costs[best] > 1.0:
                dropped += 1
                continue
            found.append((voice, str(file), candidates[best], (theme, line)))
    print(f"{len(found)} recordings of {', '.join(voices)}, {dropped} dropped", flush=True)
    return found


def sox_plain(file):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "out.wav"
        subprocess.run(["sox", "-R", "-q", str(file), "-r", str(RATE), "-c", "1", "-b", "16", str(out)], check=True)
        return read_wave(out)[0]


def replayed(language, count, rooms=True):
    """Sounds of LANGUAGE made as the first training's are, from the same prompts and texts, `count` of them drawn with
    its seed."""
    rng = random.Random(SEED)
    table = respellings()
    jobs = []
    recorded = prompts(language)
    labels = phonemes_of(language, [text for _, text in recorded])
    for (file, text), phones in zip(recorded, labels):
        if phones:
            for shift in RECORDED_SHIFTS[rooms]:
                jobs.append((job_recording, (file, shift, phones, rng.randrange(1 << 30), rooms)))
    texts = synthetic_texts(language, recorded, table)
    for text, phones in zip(texts, phonemes_of(language, texts)):
        if phones:
            for _ in range(2):
                jobs.append((job_espeak, (language, text, phones, rng.randrange(1 << 30), rooms)))
            for voice in FESTIVAL_VOICES.get(language, []):
                if rng.random() < 0.2:
                    jobs.append((job_festival, (language, voice, text, phones, rng.randrange(1 << 30), rooms)))
    rng.shuffle(jobs)
    return jobs[:count]


def run_jobs(jobs):
    results = []
    with ProcessPoolExecutor(WORKERS) as pool:
        futures = [pool.submit(function, arguments) for function, arguments in jobs]
        for future in futures:
            try:
                results.append(future.result())
            except subprocess.CalledProcessError as error:
                print("skipped:", error, file=sys.stderr)
    return results


def learnt_against_rivals(model, optimiser, loss_of, inputs, batch, weight):
    """One step of training on a batch, whose people's sounds are also taught to cost less as their own line than as
    any other line of their theme: the cross entropy of the right line among the theme's lines, each line's cost being
    that of its ways together, per phoneme of the right one."""
    import torch
    from torch import nn

    outputs = model(inputs).permute(2, 0, 1)
    lengths = [len(feature) for feature, _, _ in batch]
    labels = [one for _, one, _ in batch]
    targets = torch.tensor([label for one in labels for label in one])
    loss = loss_of(outputs, targets, torch.tensor(lengths), torch.tensor([len(one) for one in labels]))
    rows, sequences, owners = [], [], []
    for row, (_, right, rivals) in enumerate(batch):
        if not rivals:
            continue
        rows.append(row)
        sequences.append(right)
        owners.append((len(rows) - 1, -1))
        for line, ways in enumerate(rivals):
            for way in ways:
                sequences.append(way)
                owners.append((len(rows) - 1, line))
    if rows:
        sounds = torch.tensor([rows[sound] for sound, _ in owners])
        costs = nn.functional.ctc_loss(outputs[:, sounds, :], torch.tensor([l for one in sequences for l in one]),
                                       torch.tensor([lengths[rows[sound]] for sound, _ in owners]),
                                       torch.tensor([len(one) for one in sequences]), blank=0, reduction="none",
                                       zero_infinity=True)
        against = []
        for sound in range(len(rows)):
            places = [place for place, (owner, _) in enumerate(owners) if owner == sound]
            right = costs[places[0]]
            lines = {}
            for place in places[1:]:
                lines.setdefault(owners[place][1], []).append(-costs[place])
            # A way that cannot be aligned costs nothing in the loss above; here it must count as no rival at all.
            scores = [torch.logsumexp(torch.stack([score for score in line if score.item() != 0]), 0)
                      for line in lines.values() if any(score.item() != 0 for score in line)]
            everything = torch.logsumexp(torch.stack([-right, *scores]), 0)
            against.append((right + everything) / len(sequences[places[0]]))
        loss = loss + weight * torch.stack(against).sum() / len(batch)
    optimiser.zero_grad()
    loss.backward()
    nn.utils.clip_grad_norm_(model.parameters(), 5.0)
    optimiser.step()
    return loss.item()


def tune(weights, recordings, language, out, left_out, passes, work, rival_weight=0.0, warps=False,
         copies=TUNE_COPIES, seed=SEED):
    import torch
    from torch import nn

    torch.manual_seed(seed)
    torch.set_num_threads(WORKERS)
    rng = random.Random(seed)
    started = time.time()
    model, symbols, scale = loaded_network(weights)
    code = {symbol: index + 1 for index, symbol in enumerate(symbols)}
    model.eval()
    voices = sorted(path.name for path in (Path(recordings) / EDITIONS[language] / "plain").iterdir()
                    if path.is_dir() and path.name not in left_out and path.name not in TRAINED_VOICES)
    work = Path(work or tempfile.mkdtemp())
    work.mkdir(parents=True, exist_ok=True)
    # The replayed sounds are the same for every voice left out, so they are gathered once.
    cache = work / f"replay-{language}.npz"
    if cache.exists():
        stored = np.load(cache, allow_pickle=True)
        replay = list(zip(stored["features"], stored["labels"]))
    else:
        replay = run_jobs(replayed(language, TUNE_REPLAY))
        np.savez(cache, features=np.array([f for f, _ in replay], dtype=object),
                 labels=np.array([l for _, l in replay], dtype=object))
    found = people(recordings, language, voices, model, scale, code)
    jobs = []
    rivals_of = []
    for voice, file, phones, (theme, line) in found:
        # The theme's other lines, each in all its ways, which its own should cost less than.
        rivals = [[[code[symbol] for symbol in way if symbol in code] for way in ways if way]
                  for other, (ways, _) in ways_of(language, theme).items() if other != line] if rival_weight else []
        for copy in range(copies):
            jobs.append((job_person, (file, phones, rng.randrange(1 << 30), copy == 0, warps)))
            rivals_of.append(rivals)
    heard = run_jobs(jobs)
    assert len(heard) == len(jobs)
    print(f"{len(heard)} sounds of people, {len(replay)} replayed, {time.time() - started:.0f} s", flush=True)

    sounds = []
    for (feature, phones), rivals in zip(heard + replay, rivals_of + [[]] * len(replay)):
        labels = [code[symbol] for symbol in phones if symbol in code]
        if labels and 2 * len(labels) + 5 <= len(feature) <= 1500:
            rivals = [[way for way in ways if way and 2 * len(way) <= len(feature)] for ways in rivals]
            sounds.append((np.asarray(feature, dtype=np.float32), labels, [ways for ways in rivals if ways]))
    optimiser = torch.optim.AdamW([p for p in model.parameters() if p.requires_grad], lr=TUNE_RATE,
                                  weight_decay=1e-2)
    loss_of = nn.CTCLoss(blank=0, zero_infinity=True)
    scale_tensor = torch.from_numpy(scale)
    step = 0
    for epoch in range(1, passes + 1):
        batches = batched(sounds, lambda sound: len(sound[0]), rng)
        held_norms(model)
        total = 0.0
        for batch in batches:
            for group in optimiser.param_groups:
                progress = min(1.0, step / (passes * len(batches)))
                group["lr"] = TUNE_RATE * min(1.0, (step + 1) / 50) * 0.5 * (1 + math.cos(math.pi * progress))
            longest = max(len(feature) for feature, _, _ in batch)
            inputs = torch.zeros(len(batch), BANDS, longest)
            for row, (feature, _, _) in enumerate(batch):
                inputs[row, :, :len(feature)] = (torch.from_numpy(feature) * scale_tensor).T
            masked(inputs, rng, True)
            if rival_weight:
                total += learnt_against_rivals(model, optimiser, loss_of, inputs, batch, rival_weight)
            else:
                total += learnt(model, optimiser, loss_of, inputs, [len(feature) for feature, _, _ in batch],
                                [labels for _, labels, _ in batch])
            step += 1
        print(f"pass {epoch}: loss {total / len(batches):.3f}, {time.time() - started:.0f} s", flush=True)
    model.eval()
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    write_weights(model, symbols, scale, out)


DILATIONS = [1, 2, 4, 8, 1, 2, 4]
KERNEL = 3
WIDTH = 192


def Network(outputs):
    from torch import nn

    class Residual(nn.Module):
        def __init__(self, dilation):
            super().__init__()
            self.conv = nn.Conv1d(WIDTH, WIDTH, KERNEL, padding=dilation * (KERNEL - 1) // 2, dilation=dilation)
            self.norm = nn.BatchNorm1d(WIDTH)
            self.drop = nn.Dropout(0.1)

        def forward(self, x):
            return x + self.drop(nn.functional.relu(self.norm(self.conv(x))))

    class Net(nn.Module):
        def __init__(self):
            super().__init__()
            self.first = nn.Conv1d(BANDS, WIDTH, 5, padding=2)
            self.norm = nn.BatchNorm1d(WIDTH)
            self.blocks = nn.ModuleList(Residual(dilation) for dilation in DILATIONS)
            self.last = nn.Conv1d(WIDTH, outputs, 1)

        def forward(self, x):
            x = nn.functional.relu(self.norm(self.first(x)))
            for block in self.blocks:
                x = block(x)
            return nn.functional.log_softmax(self.last(x), dim=1)

    return Net()


def folded(conv, norm):
    """A convolution followed by its batch norm, as one convolution."""
    weight = conv.weight.detach().numpy().astype(np.float64)
    bias = conv.bias.detach().numpy().astype(np.float64)
    factor = (norm.weight.detach().numpy() / np.sqrt(norm.running_var.numpy() + norm.eps)).astype(np.float64)
    return weight * factor[:, None, None], (bias - norm.running_mean.numpy()) * factor + norm.bias.detach().numpy()


def write_weights(model, symbols, scale, path):
    """Little-endian: "KZPH", version, band count, the scale per band, the phonemes, then per layer its shape,
    dilation, weights (out, in, kernel) and biases, all as float32."""
    layers = [(*folded(model.first, model.norm), 1)]
    layers += [(*folded(block.conv, block.norm), dilation) for block, dilation in zip(model.blocks, DILATIONS)]
    layers.append((model.last.weight.detach().numpy(), model.last.bias.detach().numpy(), 1))
    with open(path, "wb") as out:
        out.write(b"KZPH" + struct.pack("<II", 1, BANDS))
        out.write(np.asarray(scale, dtype="<f4").tobytes())
        names = "\n".join(symbols).encode()
        out.write(struct.pack("<II", len(symbols), len(names)) + names)
        out.write(struct.pack("<I", len(layers)))
        for weight, bias, dilation in layers:
            outputs, inputs, kernel = weight.shape
            out.write(struct.pack("<IIII", outputs, inputs, kernel, dilation))
            out.write(np.asarray(weight, dtype="<f4").tobytes() + np.asarray(bias, dtype="<f4").tobytes())
    print(f"wrote {path}, {os.path.getsize(path) / 1e6:.1f} MB", flush=True)


if __name__ == "__main__":
    arguments = [argument for argument in sys.argv[1:] if argument != "--rooms"]
    rooms = len(arguments) < len(sys.argv) - 1
    if arguments[:1] == ["data"] and len(arguments) == 2:
        gather(arguments[1], rooms)
    elif arguments[:1] == ["train"] and len(arguments) in (3, 4):
        train(arguments[1], arguments[2], int(arguments[3]) if len(arguments) > 3 else EPOCHS, rooms)
    elif arguments[:1] == ["tune"] and len(arguments) >= 5:
        options = {key: value for key, _, value in (a[2:].partition("=") for a in arguments if a.startswith("--"))}
        plain = [argument for argument in arguments if not argument.startswith("--")]
        tune(plain[1], plain[2], plain[3], plain[4], plain[5:], int(options.get("passes", TUNE_PASSES)),
             options.get("work"), float(options.get("rivals", 0)), "warps" in options,
             int(options.get("copies", TUNE_COPIES)), int(options.get("seed", SEED)))
    else:
        sys.exit(__doc__)
