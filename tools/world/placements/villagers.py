"""(Nothing placed yet.)"""

VOCABULARY = set()


def place(rooms, world):
    pass
