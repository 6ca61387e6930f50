"""The one library every scene generator under tools/ builds scene files with: objects and
components (objects.py), UI layouts and elements (ui.py), and writing or checking the
generated files (output.py). Generators put tools/ on sys.path and import from here."""
from scenelib.objects import binding, box, clip, comp, marker, obj  # noqa: F401
from scenelib.output import compact, indented, write_or_check  # noqa: F401
from scenelib.ui import at, button, canvas, fill, overlay, span, text  # noqa: F401
