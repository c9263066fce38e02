# Imported by lldb in the formatters' test: faz_ciclo(nome, de, para) makes
# the seguinte of the list nome's item de point back at its item para
# (1-based), in the program's memory, as a damaging bug would.
import lldb


def faz_ciclo(nome, de, para):
    processo = lldb.process
    lista = lldb.frame.FindVariable(nome).GetNonSyntheticValue()
    tipo_elo = lista.GetChildMemberWithName("elo_inicial").GetType().GetPointeeType()
    campo = next(tipo_elo.GetFieldAtIndex(k) for k in range(tipo_elo.GetNumberOfFields())
                 if tipo_elo.GetFieldAtIndex(k).GetName() == "seguinte")
    erro = lldb.SBError()
    elos = [lista.GetChildMemberWithName("elo_inicial").GetValueAsUnsigned()]
    while len(elos) <= de:
        elos.append(processo.ReadPointerFromMemory(elos[-1] + campo.GetOffsetInBytes(), erro))
    tamanho = processo.GetAddressByteSize()
    ordem = "little" if processo.GetByteOrder() == lldb.eByteOrderLittle else "big"
    processo.WriteMemory(elos[de] + campo.GetOffsetInBytes(),
                         elos[para].to_bytes(tamanho, ordem), erro)
    print("cycle made:", erro.Success())
