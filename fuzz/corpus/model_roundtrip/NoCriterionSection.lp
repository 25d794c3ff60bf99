LSubject To
 c: x <= 1
End
