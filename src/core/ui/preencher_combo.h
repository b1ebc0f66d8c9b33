#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QWidget;

namespace arv::ui {

// The list control a filler fills: a combo box or a list box. Filling empties
// it first and chooses no entry.
class ListaAlvo {
public:
    ListaAlvo(QComboBox *combo) : combo_(combo) {}
    ListaAlvo(QListWidget *lista) : lista_(lista) {}

    void limpar();
    void adicionar(const QStringList &itens);
    void adicionar(const QString &item) { adicionar(QStringList{item}); }
    // Makes the entry the chosen one (its text).
    void escolher(const QString &texto);
    QWidget *widget() const;

private:
    QComboBox *combo_ = nullptr;
    QListWidget *lista_ = nullptr;
};

// Fillers over "ARVENTIS". Key arguments take the text of the control that
// holds the key (a label's caption); a key that is no number finds nothing.
void PREENCHER_COMBO(ListaAlvo alvo, const QString &tabela, const QString &coluna);
void PREENCHER_COMBO_TODOS(ListaAlvo alvo, const QString &tabela, const QString &coluna);
void PREENCHER_COMBO_TODAS(ListaAlvo alvo, const QString &tabela, const QString &coluna);
void PREENCHER_COMBO_FILTRO(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &colunaChave,
                            const QString &chave);
void PREENCHER_COMBO_FILTRO_TEXTO(ListaAlvo alvo, const QString &tabela, const QString &coluna,
                                  const QString &colunaChave, const QString &texto);
void PREENCHER_COMBO_FILTRO_SIM(ListaAlvo alvo, const QString &tabela, const QString &coluna,
                                const QString &colunaFlag);
void PREENCHER_COMBO_TIPO_OPFI_D(ListaAlvo alvo);
void PREENCHER_COMBO_TIPO_OPFI_R(ListaAlvo alvo);
void PREENCHER_COMBO_TIPO_OPFI(ListaAlvo alvo, const QString &opsel);
void PREENCHER_COMBO_OPFI(ListaAlvo alvo, const QString &colunaFlag);
void PREENCHER_COMBO_OPFI_2(ListaAlvo alvo, const QString &colunaFlag1, const QString &colunaFlag2);
void PREENCHER_COMBO_CONTA(ListaAlvo alvo);
void PREENCHER_COMBO_CONTA_ENCERRADA(ListaAlvo alvo);
void PREENCHER_COMBO_CONTA_TODAS(ListaAlvo alvo);
void PREENCHER_COMBO_NATUREZA_OPERACAO(ListaAlvo alvo, qint32 tpNF, qint32 finNFe);
void PREENCHER_COMBO_FILIAL(ListaAlvo alvo);
void PREENCHER_COMBO_RAZAO_SOCIAL(ListaAlvo alvo, const QString &tipoRS);

// Fillers over the documentation ("ARVENTIS_DOC").
void PREENCHER_COMBO_DOC(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &colunaChave,
                         const QString &chave);
void PREENCHER_COMBO_DOC_CMER(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &contexto,
                              const QString &colunaChave, const QString &chave);
void PREENCHER_COMBO_DOC_SIMPLES(ListaAlvo alvo, const QString &tabela, const QString &coluna);
void PREENCHER_COMBO_MODULO(ListaAlvo alvo);
void PREENCHER_COMBO_STATUS_PROCESSO(ListaAlvo alvo);
void PREENCHER_COMBO_RELATORIO(ListaAlvo alvo, const QString &pse);

// A list that is chosen from, never typed into, shows a text a screen sets as its
// choice even when it does not hold it (a lookup's "SEM PSE"): the text is added.
void mostrarNaLista(QComboBox *lista, const QString &texto);

} // namespace arv::ui
