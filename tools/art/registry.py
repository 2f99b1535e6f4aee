"""Name → drawing function table filled by the screen modules."""

PICTURES = {}


def picture(*names, folder="images"):
    """Register a drawing for one or more output names (without .svg)."""
    def wrap(fn):
        for n in names:
            PICTURES[(folder, n)] = fn
        return fn
    return wrap


def family(folder="images"):
    """Register fn(arg) under several names: family()({name: arg, ...})(fn)."""
    def take(table):
        def wrap(fn):
            for n, arg in table.items():
                PICTURES[(folder, n)] = (lambda a=arg: fn(a))
            return fn
        return wrap
    return take
