(defun c:hello (/ a) (setq a (getpoint "\nPoint: ")) (princ a) (princ))
