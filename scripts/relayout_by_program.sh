#!/usr/bin/env bash
# Lays the tree out by program: platform/ and grain_tools/ for both programs, sarvel/ and
# qualto/ with one folder per subsystem, tests/ mirroring the tree.
#
# Run at the top of a clean checkout of main:   bash scripts/relayout_by_program.sh
# Then review `git status` and commit:           git commit -m "Lay the tree out by program"
#
# Only moves files (git mv) and rewrites paths and target names; changes no code.
# Stops with a non-zero exit and a list of paths when a file under an old folder has no
# place in the mapping (e.g. a file another branch added): add it to a table below.
# Re-running on a tree already laid out does nothing.
set -euo pipefail

top=$(git rev-parse --show-toplevel 2>/dev/null) || { echo "relayout: not in a git checkout" >&2; exit 2; }
[ "$(pwd -P)" = "$(cd "$top" && pwd -P)" ] || { echo "relayout: run at the top of the checkout ($top)" >&2; exit 2; }

if [ ! -d decomposition ] && [ ! -d common ] && [ -d qualto ] && [ -d sarvel ]; then
  echo "relayout: the tree is already laid out by program; nothing to do"
  exit 0
fi
if [ -n "$(git status --porcelain)" ]; then
  echo "relayout: the working tree has changes; run on a clean checkout" >&2
  git status --short >&2
  exit 2
fi

exec python3 - "$@" <<'PYEOF'
import os, re, subprocess, sys

def git(*args, capture=True):
    r = subprocess.run(["git", *args], check=True, text=True,
                       stdout=subprocess.PIPE if capture else None)
    return r.stdout if capture else ""

files = [f for f in git("ls-files", "-z").split("\0") if f]

# ---- Sarvel: whole folders ---------------------------------------------------------
SARVEL = {  # old folder -> folder under sarvel/
    "common": "sample", "main_window": "main_window", "editor": "editor",
    "calibration": "calibration", "settings_editor": "settings_editor",
    "statistics": "statistics", "plot_options": "plot_options", "exchange": "exchange",
    "dxf": "dxf", "printing": "printing",
}

# ---- Qualto: one table per subsystem for today's decomposition/core ------------------
# Listed by file stem; .h and .cpp of a stem go together. A stem not listed stops the run.
QUALTO_CORE = {
    # its state, the window port, menus as data (every load sets them), loads, readers,
    # editors, the value-error paste, grain ages, the crystal check
    "data": """qto_data qto_window_port menu_tree menu_states load_messages
        startup settings_reader end_of_load close_all counted_import sample_reader
        grain_age_reader csv_reader mactrack_reader binomfit_reader value_error_paste
        grain_ages sorted_ages sample_editor sample_editor_view general_editor
        crystal_check number_boxes""",
    # distributions, misfits, the objective, model spectra, the differences shown
    "model": """component_cdf mixture misfit_measures objective model_spectra
        calc_differences""",
    # the simplex, the mapping grid (the state keeps one), its table and its file
    "fit": """simplex_search map_grid mapping_table save_mapping_table""",
    # the diagrams as geometry and their clicks
    "diagrams": """frm_qto_state bar_plot cumulative_plot spectrum_plot rhomb_geometry
        triangle_geometry component_diagrams component_entry diagram_clicks
        diagram_backgrounds""",
    # design tables, menus' commands, the result panel, the fit and mapping drivers
    # (they write the result panel), main-window steps, help, options, start
    "windows": """frm_data_general_design frm_data_in_design frm_help_qto_design
        frm_paste_design frm_qto_design frm_qto_design_inputs frm_qto_design_parts
        frm_qto_design_results frm_start_design paste_illustration component_layout
        main_window_steps menu_commands file_menu help_texts help_window options_dialog
        mapping_dialog result_buttons result_panel result_texts simplex_fit random_search
        mapping_run""",
}
# Qualto's windows share one program context (qto_context): they stay one ui target.
QUALTO_UI = "windows"

# Qualto's core tests, by stem (without _test); helpers shared by several folders' tests
# go to tests/support/qualto/.
QUALTO_TESTS = {
    "data": """binomfit_reader close_all csv_reader data_editors grain_age_reader
        grain_ages mactrack_reader menu_states qto_reader_corpus sample_editor_view
        sample_info sample_reader sarvel_written settings_reader sorted_ages startup
        value_error_paste negative_counts""",
    "model": """mixture_model model_spectra calc_differences""",
    "fit": """mapping_table simplex_search""",
    "diagrams": """component_diagrams component_entry diagram_backgrounds diagram_clicks
        diagram_golden""",
    "windows": """file_menu help_texts help_window main_window_steps mapping_dialog
        options_dialog result_buttons result_panel result_texts simplex_fit
        random_search""",
}
QUALTO_TEST_HELPERS = {"qto_recording_port.h", "qto_test_support.h", "fit_fixture.h",
                       "qto_reader_invariants.h"}
# Test environments many window tests share.
TEST_ENVS = {"tests/main_window/ui/main_window_env.h": "tests/support/main_window_env.h",
             "tests/common/ui/sarvel_test_env.h": "tests/support/sarvel_test_env.h",
             "tests/decomposition/ui/qualto_env.h": "tests/support/qualto/qualto_env.h"}

# CMake files of Qualto replaced by generated ones: they must be what this script knows,
# or a change another branch made would be lost.
GENERATED_CMAKE = {"decomposition/CMakeLists.txt", "tests/decomposition/CMakeLists.txt"}
KNOWN_CMAKE_SHA = {  # the versions whose content the generated files carry
    "decomposition/CMakeLists.txt": {"bf5af0df92f0ef15e180989add64d8a601c524ae",
                                     "948c3e4919b54bf0b01c25c71287015db8e5d98d"},  # + formats_core
    "tests/decomposition/CMakeLists.txt": {"f5038c6e2eb7d968f87620449aaadd2c7a9b19bc",
                                           "ad47aa02f57e57a805f5e49e3aab2bcbdaca0c86"},  # + the names' library
}

def table(d):
    out = {}
    for sub, names in d.items():
        for n in names.split():
            if n in out:
                sys.exit(f"relayout: {n} is placed twice")
            out[n] = sub
    return out

core_of = table(QUALTO_CORE)
test_of = table(QUALTO_TESTS)

def stem(name):
    return name.split(".", 1)[0]

moves, unplaced = {}, []
for f in files:
    parts = f.split("/")
    new = None
    if f in GENERATED_CMAKE:
        continue
    if f in TEST_ENVS:
        new = TEST_ENVS[f]
    elif parts[0] in SARVEL:
        new = "/".join(["sarvel", SARVEL[parts[0]], *parts[1:]])
    elif parts[0] == "decomposition":
        if len(parts) == 3 and parts[1] == "core" and stem(parts[2]) in core_of:
            new = f"qualto/{core_of[stem(parts[2])]}/core/{parts[2]}"
        elif len(parts) == 3 and parts[1] == "ui":
            new = f"qualto/{QUALTO_UI}/ui/{parts[2]}"
    elif parts[0] == "tests" and len(parts) > 2 and parts[1] in SARVEL:
        new = "/".join(["tests", "sarvel", SARVEL[parts[1]], *parts[2:]])
    elif parts[0] == "tests" and len(parts) > 2 and parts[1] == "decomposition":
        rest = parts[2:]
        if len(rest) == 2 and rest[0] == "core" and rest[1] in QUALTO_TEST_HELPERS:
            new = f"tests/support/qualto/{rest[1]}"
        elif len(rest) == 2 and rest[0] == "core" and rest[1].endswith("_test.cpp") \
                and rest[1][:-len("_test.cpp")] in test_of:
            new = f"tests/qualto/{test_of[rest[1][:-len('_test.cpp')]]}/core/{rest[1]}"
        elif len(rest) == 2 and rest[0] == "ui":
            new = f"tests/qualto/{QUALTO_UI}/ui/{rest[1]}"
    else:
        continue  # platform/, grain_tools/, apps/, bench/, fuzz/, resources/, tests/data ... stay
    if new is None:
        unplaced.append(f)
    else:
        moves[f] = new

if unplaced:
    print("relayout: no place for these files; add them to a table in the script:", file=sys.stderr)
    for f in unplaced:
        print("  " + f, file=sys.stderr)
    sys.exit(1)

for f in sorted(GENERATED_CMAKE):
    if f in files:
        sha = git("hash-object", f).strip()
        if sha not in KNOWN_CMAKE_SHA[f]:
            print(f"relayout: {f} changed since the script was written ({sha});\n"
                  f"  carry its change into the generated CMakeLists below, then update KNOWN_CMAKE_SHA",
                  file=sys.stderr)
            sys.exit(1)

def read(path):
    with open(path) as fh:
        return fh.read()
qualto_uses_formats = "formats_core" in read("decomposition/CMakeLists.txt")
fixture_links = re.search(r"target_link_libraries\(sarvel_written_fixture PRIVATE ([^)]*)\)",
                          read("tests/decomposition/CMakeLists.txt")).group(1)

# ---- Move -------------------------------------------------------------------------
# One git mv per target folder, keeping each file's name (checked below).
by_dir = {}
for old, new in sorted(moves.items()):
    if os.path.basename(old) != os.path.basename(new):
        sys.exit(f"relayout: {old} -> {new} renames the file; only folders change")
    by_dir.setdefault(os.path.dirname(new), []).append(old)
for d, olds in sorted(by_dir.items()):
    os.makedirs(d, exist_ok=True)
    git("mv", *olds, d + "/")
for f in sorted(GENERATED_CMAKE):
    if f in files:
        git("rm", "-q", f)

old_dirs = sorted(set(SARVEL) | {"decomposition"})
left = [f for f in git("ls-files").split() if f.split("/")[0] in old_dirs
        or (f.startswith("tests/") and f.split("/")[1] in old_dirs)]
if left:
    print("relayout: files left in the old folders:", file=sys.stderr)
    for f in left:
        print("  " + f, file=sys.stderr)
    sys.exit(1)

# ---- New CMakeLists -----------------------------------------------------------------
def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as fh:
        fh.write(text)
    git("add", path)

sarvel_order = ["common", "main_window", "exchange", "editor", "statistics", "plot_options",
                "dxf", "calibration", "settings_editor", "printing"]
write("sarvel/CMakeLists.txt",
      "# Sarvel: one folder per subsystem, each a core target (std only) and its windows.\n"
      + "".join(f"add_subdirectory({SARVEL[d]})\n" for d in sarvel_order))
write("tests/sarvel/CMakeLists.txt",
      "".join(f"add_subdirectory({SARVEL[d]})\n" for d in sarvel_order))

write("qualto/CMakeLists.txt", """\
# Qualto: one folder per subsystem. Links nothing of Sarvel: only the platform and the
# library both programs share.
add_subdirectory(fit)
add_subdirectory(data)
add_subdirectory(model)
add_subdirectory(diagrams)
add_subdirectory(windows)
""")
QUALTO_CORE_DEPS = {
    "fit": "platform_core",
    "data": "qualto_fit_core platform_core grain_tools_core" + (" formats_core" if qualto_uses_formats else ""),
    "model": "qualto_data_core platform_core",
    "diagrams": "qualto_model_core",
    "windows": "qualto_diagrams_core",
}
QUALTO_CORE_NOTE = {
    "fit": "# The simplex and the mapping grid: numerics that know no window.",
    "data": "# Qualto's state, its loads, readers, editors and paste.",
    "model": "# The mixture model, its misfits, the objective and the model spectra.",
    "diagrams": "# The diagrams as geometry, component entry and the diagrams' clicks.",
    "windows": "# Design tables, menu commands, the result panel, the fit drivers, help and start.",
}
for sub, deps in QUALTO_CORE_DEPS.items():
    text = (f"{QUALTO_CORE_NOTE[sub]}\n"
            f"file(GLOB QUALTO_{sub.upper()}_CORE_SOURCES CONFIGURE_DEPENDS ${{CMAKE_CURRENT_SOURCE_DIR}}/core/*.cpp)\n"
            f"ft_core_library(qualto_{sub}_core SOURCES ${{QUALTO_{sub.upper()}_CORE_SOURCES}} DEPENDS {deps})\n")
    if sub == QUALTO_UI:
        text += """
# Qualto's windows: the platform's widgets over Qualto's core, nothing of Sarvel.
if(FT_WITH_UI)
  file(GLOB QUALTO_WINDOWS_UI_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  ft_ui_library(qualto_windows_ui SOURCES ${QUALTO_WINDOWS_UI_SOURCES} DEPENDS qualto_windows_core qualto_fit_core grain_tools_ui platform_ui)
endif()
"""
    write(f"qualto/{sub}/CMakeLists.txt", text)

write("tests/qualto/CMakeLists.txt",
      "".join(f"add_subdirectory({s})\n" for s in QUALTO_CORE_DEPS))
for sub in QUALTO_CORE_DEPS:
    U = sub.upper()
    text = f"""file(GLOB QUALTO_{U}_CORE_TESTS CONFIGURE_DEPENDS ${{CMAKE_CURRENT_SOURCE_DIR}}/core/*_test.cpp)
if(QUALTO_{U}_CORE_TESTS)
  ft_test(qualto_{sub}_core_tests SOURCES ${{QUALTO_{U}_CORE_TESTS}} DEPENDS qualto_{sub}_core test_support_core)
endif()
"""
    if sub == "fit":
        # the mapping table test also runs the mapping driver and its window port
        text = text.replace("DEPENDS qualto_fit_core test_support_core",
                            "DEPENDS qualto_fit_core qualto_windows_core test_support_core")
    if sub == QUALTO_UI:
        text += """
# Qualto's windows with the scripted platform services; nothing of Sarvel.
if(FT_WITH_UI AND TARGET qualto_windows_ui)
  file(GLOB QUALTO_WINDOWS_UI_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*_test.cpp)
  foreach(src IN LISTS QUALTO_WINDOWS_UI_TESTS)
    get_filename_component(n ${src} NAME_WE)
    ft_test(qualto_windows_ui_${n} SOURCES ${src} DEPENDS qualto_windows_ui test_support_platform GUI)
  endforeach()
endif()
"""
    if sub == "data":
        text += """
# Sarvel's own reader and writers make, at build time, the files whose grain ages
# Qualto's readers must match: the tool links Sarvel's core, the tests Qualto's, and
# no binary links both.
if(TARGET qualto_data_core_tests)
  set(SARVEL_WRITTEN ${CMAKE_CURRENT_BINARY_DIR}/sarvel_written)
  set(SARVEL_WRITTEN_INPUTS ${PROJECT_SOURCE_DIR}/tests/data/decomposition/settings.set
                            ${PROJECT_SOURCE_DIR}/tests/data/decomposition/sarvel_input.apa)
  add_executable(sarvel_written_fixture ${PROJECT_SOURCE_DIR}/tests/tools/sarvel_written_fixture.cpp)
  ft_apply_common(sarvel_written_fixture)
  set_target_properties(sarvel_written_fixture PROPERTIES AUTOMOC OFF)
  target_include_directories(sarvel_written_fixture PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(sarvel_written_fixture PRIVATE @FIXTURE_LINKS@)
  add_custom_command(OUTPUT ${SARVEL_WRITTEN}.apa ${SARVEL_WRITTEN}.gra ${SARVEL_WRITTEN}_ages.txt
    COMMAND sarvel_written_fixture ${SARVEL_WRITTEN_INPUTS} ${SARVEL_WRITTEN}
    DEPENDS sarvel_written_fixture ${SARVEL_WRITTEN_INPUTS}
    COMMENT "Writing a sample and a grain-age file with Sarvel's writers")
  add_custom_target(sarvel_written_files DEPENDS ${SARVEL_WRITTEN}.apa ${SARVEL_WRITTEN}.gra ${SARVEL_WRITTEN}_ages.txt)
  add_dependencies(qualto_data_core_tests sarvel_written_files)
  target_compile_definitions(qualto_data_core_tests PRIVATE FT_SARVEL_WRITTEN="${SARVEL_WRITTEN}")
endif()
"""
    text = text.replace("@FIXTURE_LINKS@", fixture_links)  # renamed with the other targets below
    write(f"tests/qualto/{sub}/CMakeLists.txt", text)

# ---- Rewrite paths and target names -------------------------------------------------
# Whole file paths first (longest first), then folder prefixes of Sarvel's folders.
path_map = dict(moves)
whole_paths = re.compile(r"(?<![\w./-])(" + "|".join(re.escape(o) for o in
                         sorted(path_map, key=len, reverse=True)) + r")(?![\w.])")
rules = [(whole_paths, lambda m: path_map[m.group(1)])]
for old, sub in SARVEL.items():
    rules.append((re.compile(r"(?<![\w./-])tests/" + old + r"(?=/|\b)"), f"tests/sarvel/{sub}"))
    rules.append((re.compile(r"(?<![\w./-])" + old + r"/(core|ui)(?=/|\b)"), f"sarvel/{sub}/\\1"))
# The benchmark includes the fit fixture by its folder.
rules.append((re.compile(r"\$\{PROJECT_SOURCE_DIR\}/tests/decomposition/core\b"),
              "${PROJECT_SOURCE_DIR}/tests/support/qualto"))

# Targets take the name of their folder: sarvel_<subsystem>_core/_ui, qualto_<subsystem>_core/_ui.
target_rules = []
for old, sub in SARVEL.items():
    target_rules.append((re.compile(r"(?<![\w])" + old + r"_(core|ui)(?![A-Za-z0-9])"),
                         f"sarvel_{sub}_\\1"))
# Qualto's one target becomes five: what named it needs the top of them.
target_rules.append((re.compile(r"(?<![\w])decomposition_core(?![\w])"), "qualto_windows_core"))
target_rules.append((re.compile(r"(?<![\w])decomposition_ui(?![\w])"), "qualto_windows_ui"))
target_rules.append((re.compile(r"(?<![\w])decomposition_core_tests(?![\w])"), "qualto_data_core_tests"))

# The readers' fuzz targets need Qualto's data, the mixture benchmark its model.
QUALTO_TARGET_BY_FILE = {
    "fuzz/CMakeLists.txt": [
        (re.compile(r"(target_link_libraries\(fuzz_\$\{reader\} PRIVATE )decomposition_core\b"),
         r"\1qualto_data_core"),
        (re.compile(r"link decomposition_core and nothing"), "link qualto_data_core and nothing")],
    "bench/CMakeLists.txt": [
        (re.compile(r"(target_link_libraries\(mixture_bench PRIVATE )decomposition_core\b"),
         r"\1qualto_model_core")],
}

# The fuzz build instruments Qualto's readers: now every Qualto core target.
FUZZ_QTO_OLD = """target_compile_options(decomposition_core PRIVATE -fsanitize=fuzzer-no-link ${FT_FUZZ_SANITIZERS})
target_link_options(decomposition_core INTERFACE -fsanitize=address,undefined)
"""
FUZZ_QTO_NEW = """foreach(lib qualto_fit_core qualto_data_core qualto_model_core qualto_diagrams_core qualto_windows_core)
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link ${FT_FUZZ_SANITIZERS})
  target_link_options(${lib} INTERFACE -fsanitize=address,undefined)
endforeach()
"""
if os.path.isfile("fuzz/CMakeLists.txt"):
    with open("fuzz/CMakeLists.txt") as fh:
        fz = fh.read()
    if FUZZ_QTO_OLD in fz:
        with open("fuzz/CMakeLists.txt", "w", newline="\n") as fh:
            fh.write(fz.replace(FUZZ_QTO_OLD, FUZZ_QTO_NEW))
    else:
        print("relayout: warning: fuzz/CMakeLists.txt no longer instruments decomposition_core as"
              " expected; check that it instruments every qualto_*_core target", file=sys.stderr)

TEXT_EXT = (".cpp", ".h", ".txt", ".py", ".sh", ".md", ".cmake", ".yml", ".yaml")
current = [f for f in git("ls-files").split() if not f.startswith("tests/data/")
           and not f.startswith("fuzz/corpus/")]
old_of = {new: old for old, new in moves.items()}
tracked_before = set(files)
local_include = re.compile(r'#include "((?:\.\.?/)+[^"]+\.h|[^"/]+\.h)"')
rewritten = []
for f in current:
    if not (f.endswith(TEXT_EXT) or f.startswith(".ci/")):
        continue
    if not os.path.isfile(f):
        continue
    with open(f, encoding="utf-8", errors="surrogateescape", newline="") as fh:
        text = fh.read()
    new = text
    # An include by a name beside the file ("qto_test_support.h") is written from the
    # top when the file and what it includes no longer sit in one folder; one by a
    # relative path ("../../x/ui/y.h") is always written from the top.
    if f.endswith((".cpp", ".h")):
        here_old = old_of.get(f, f)
        def local(m):
            target = os.path.normpath(os.path.join(os.path.dirname(here_old), m.group(1)))
            if target not in tracked_before:
                return m.group(0)
            target_new = moves.get(target, target)
            if "/" not in m.group(1) and os.path.dirname(target_new) == os.path.dirname(f):
                return m.group(0)
            return f'#include "{target_new}"'
        new = local_include.sub(local, new)
    for rx, rep in rules:
        new = rx.sub(rep, new)
    if f.endswith(("CMakeLists.txt", ".cmake")) or f.startswith((".ci/", "scripts/")):
        # What needs only part of Qualto links only that part.
        for rx, rep in QUALTO_TARGET_BY_FILE.get(f, []):
            new = rx.sub(rep, new)
        for rx, rep in target_rules:
            new = rx.sub(rep, new)
    if new != text:
        with open(f, "w", encoding="utf-8", errors="surrogateescape", newline="") as fh:
            fh.write(new)
        rewritten.append(f)
if rewritten:
    git("add", *rewritten)

# Top level: the programs' folders in place of the old ones.
def replace_subdirs(path, first_old, replacement):
    with open(path) as fh:
        lines = fh.read().split("\n")
    out, done = [], False
    for ln in lines:
        m = re.fullmatch(r"(\s*)add_subdirectory\((\w+)\)", ln)
        if m and (m.group(2) in SARVEL or m.group(2) == "decomposition"):
            if not done:
                out.extend(m.group(1) + r for r in replacement)
                done = True
            continue
        out.append(ln)
    if not done:
        sys.exit(f"relayout: found no old add_subdirectory in {path}")
    with open(path, "w", newline="\n") as fh:
        fh.write("\n".join(out))
    git("add", path)

replace_subdirs("CMakeLists.txt", "common", ["add_subdirectory(sarvel)", "add_subdirectory(qualto)"])
replace_subdirs("tests/CMakeLists.txt", "common", ["add_subdirectory(sarvel)", "add_subdirectory(qualto)"])

# ---- Checks -------------------------------------------------------------------------
stale = []
pat = re.compile(r'#include "((?:decomposition|' + "|".join(SARVEL) + r')/[^"]+|tests/(?:decomposition|'
                 + "|".join(SARVEL) + r')/[^"]+)"')
for f in git("ls-files").split():
    if f.endswith((".cpp", ".h")) and os.path.isfile(f):
        with open(f, encoding="utf-8", errors="surrogateescape") as fh:
            for i, ln in enumerate(fh, 1):
                if pat.search(ln):
                    stale.append(f"{f}:{i}: {ln.strip()}")
if stale:
    print("relayout: includes of old paths left:", file=sys.stderr)
    print("\n".join("  " + s for s in stale), file=sys.stderr)
    sys.exit(1)
for d in old_dirs:
    for p in (d, f"tests/{d}"):
        if os.path.isdir(p):
            rest = [os.path.join(r, n) for r, _, ns in os.walk(p) for n in ns]
            if rest:
                print(f"relayout: {p} is not empty:\n  " + "\n  ".join(rest), file=sys.stderr)
                sys.exit(1)
            subprocess.run(["rm", "-r", p], check=True)
print(f"relayout: moved {len(moves)} files; review `git status`, then commit")
PYEOF
