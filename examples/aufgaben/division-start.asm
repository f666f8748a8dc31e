Inhalt































47

5



0
