#!/usr/bin/env bash
# validator_mutants.sh TANKER: one mutant of each content file read outside the scene
# loader (tests/fixtures/content_mutants) is found by `tanker validate`, each named by
# file, path and field.
set -uo pipefail
tanker=$(realpath "$1")
dir=tests/fixtures/content_mutants
out=$("$tanker" validate "$dir" 2>&1); rc=$?
printf '%s\n' "$out"
failures=0
[[ $rc -eq 1 ]] || { echo "FAIL: exit $rc, wanted 1"; failures=1; }
while IFS= read -r want; do
  grep -qF -- "$want" <<<"$out" || { echo "FAIL: missing: $want"; failures=$((failures + 1)); }
done <<EOF2
$dir/settings/MediationSettings.json: /: rewardedAdUnitId: expected string, got number 7
$dir/Material/MeshMat.json: /: color: expected list of 4 numbers
$dir/Material/ExtrudedMesh.json: /: mainTexture: dangling reference
$dir/Mesh/Sphere.json: /: mesh: expected one of Box, Sphere, Capsule, Cylinder or Plane
$dir/Path/node.json: /node: MeshRenderer.colour: unknown field
$dir/maps/roads.json: /: roads[1].from: expected list of 2 numbers
6 problem(s)
EOF2
exit $((failures > 0))
