#include "core/ui/preencher_combo.h"

#include "core/records/documentacao.h"
#include "core/records/listas.h"
#include "core/ui/avisos.h"

#include <QComboBox>
#include <QListWidget>

namespace arv::ui {

void ListaAlvo::limpar()
{
    // The constructors set one pointer and leave the other null. When the control given was itself
    // null, neither branch runs and the call does nothing.
    if (combo_) {
        combo_->clear();
        combo_->setCurrentIndex(-1);
    } else if (lista_) {
        lista_->clear();
    }
}

void ListaAlvo::adicionar(const QStringList &itens)
{
    if (combo_) {
        // Adding to an empty combo box would choose its first entry; a filler chooses none.
        const int escolhida = combo_->currentIndex();
        combo_->addItems(itens);
        // Entries are added at the end, so the index kept still means the same entry: -1 stays no
        // choice, 2 stays the third one.
        combo_->setCurrentIndex(escolhida);
    } else if (lista_)
        lista_->addItems(itens);
}

void ListaAlvo::escolher(const QString &texto)
{
    if (combo_) {
        // A text the box does not hold gives -1, which clears the choice; the list box below keeps
        // its choice in that case.
        combo_->setCurrentIndex(combo_->findText(texto));
    } else if (lista_) {
        const auto achados = lista_->findItems(texto, Qt::MatchExactly);
        // Of equal texts the last is taken, so an entry just added wins over the same text read
        // from the database. The combo box takes the first.
        if (!achados.isEmpty())
            lista_->setCurrentItem(achados.constLast());
    }
}

void mostrarNaLista(QComboBox *lista, const QString &texto)
{
    int i = lista->findText(texto);
    if (i < 0) {
        lista->addItem(texto);
        // The new entry went to the end: in a list of two it becomes the third, index 2. Showing
        // the same text again finds it and adds no duplicate.
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

QWidget *ListaAlvo::widget() const
{
    // The casts give both branches one type. The result is null when the target holds no control.
    return combo_ ? static_cast<QWidget *>(combo_) : static_cast<QWidget *>(lista_);
}

namespace {

// Empties the list first: a failing read leaves it empty, not stale.
template <typename Ler>
void preencher(ListaAlvo &alvo, Ler ler)
{
    alvo.limpar();
    // An exception from the read leaves from here, with the list already emptied and no warning
    // shown.
    const db::ComAviso<QStringList> r = ler();
    alvo.adicionar(r.valor);
    // Shown after the entries are in, over the window that holds the list, or with no parent when
    // there is no control.
    mostrarAviso(r.aviso, alvo.widget() ? alvo.widget()->window() : nullptr);
}

} // namespace

// The target is taken by value, but it holds just pointers, so the caller's control is what gets
// filled.
void PREENCHER_COMBO(ListaAlvo alvo, const QString &tabela, const QString &coluna)
{
    // Capturing by reference works because preencher runs the query before it returns.
    preencher(alvo, [&] { return db::listaCombo(tabela, coluna); });
}

void PREENCHER_COMBO_TODOS(ListaAlvo alvo, const QString &tabela, const QString &coluna)
{
    preencher(alvo, [&] { return db::listaCombo(tabela, coluna); });
    // Added after the read, so it stands last, and alone when the read brought nothing. If the
    // read throws, it is not added.
    alvo.adicionar(QStringLiteral("TODOS"));
    alvo.escolher(QStringLiteral("TODOS"));
}

void PREENCHER_COMBO_TODAS(ListaAlvo alvo, const QString &tabela, const QString &coluna)
{
    preencher(alvo, [&] { return db::listaCombo(tabela, coluna); });
    alvo.adicionar(QStringLiteral("TODAS"));
    // Needed because adicionar keeps the earlier choice, which is none after the emptying.
    alvo.escolher(QStringLiteral("TODAS"));
}

void PREENCHER_COMBO_FILTRO(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &colunaChave,
                            const QString &chave)
{
    // The key goes on as the text it came in; no conversion is made here.
    preencher(alvo, [&] { return db::listaComboFiltro(tabela, coluna, colunaChave, chave); });
}

void PREENCHER_COMBO_FILTRO_TEXTO(ListaAlvo alvo, const QString &tabela, const QString &coluna,
                                  const QString &colunaChave, const QString &texto)
{
    preencher(alvo, [&] { return db::listaComboFiltroTexto(tabela, coluna, colunaChave, texto); });
}

void PREENCHER_COMBO_FILTRO_SIM(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &colunaFlag)
{
    preencher(alvo, [&] { return db::listaComboFiltroSim(tabela, coluna, colunaFlag); });
}

void PREENCHER_COMBO_TIPO_OPFI_D(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaTiposOpfiDespesa(); });
}

void PREENCHER_COMBO_TIPO_OPFI_R(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaTiposOpfiReceita(); });
}

void PREENCHER_COMBO_TIPO_OPFI(ListaAlvo alvo, const QString &opsel)
{
    preencher(alvo, [&] { return db::listaTiposOpfi(opsel); });
}

void PREENCHER_COMBO_OPFI(ListaAlvo alvo, const QString &colunaFlag)
{
    preencher(alvo, [&] { return db::listaOpfi(colunaFlag); });
}

void PREENCHER_COMBO_OPFI_2(ListaAlvo alvo, const QString &colunaFlag1, const QString &colunaFlag2)
{
    preencher(alvo, [&] { return db::listaOpfi2(colunaFlag1, colunaFlag2); });
}

void PREENCHER_COMBO_CONTA(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaContas(); });
}

void PREENCHER_COMBO_CONTA_ENCERRADA(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaContasEncerradas(); });
}

void PREENCHER_COMBO_CONTA_TODAS(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaContasTodas(); });
}

void PREENCHER_COMBO_NATUREZA_OPERACAO(ListaAlvo alvo, qint32 tpNF, qint32 finNFe)
{
    preencher(alvo, [&] { return db::listaNaturezaOperacao(tpNF, finNFe); });
}

void PREENCHER_COMBO_FILIAL(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaFiliais(); });
}

void PREENCHER_COMBO_RAZAO_SOCIAL(ListaAlvo alvo, const QString &tipoRS)
{
    preencher(alvo, [&] { return db::listaRazaoSocial(tipoRS); });
}

void PREENCHER_COMBO_DOC(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &colunaChave,
                         const QString &chave)
{
    // Takes the same path as the other fillers, so emptying, choice and warning behave alike here;
    // the query alone differs.
    preencher(alvo, [&] { return db::listaComboDoc(tabela, coluna, colunaChave, chave); });
}

void PREENCHER_COMBO_DOC_CMER(ListaAlvo alvo, const QString &tabela, const QString &coluna, const QString &contexto,
                              const QString &colunaChave, const QString &chave)
{
    preencher(alvo, [&] { return db::listaComboDocCmer(tabela, coluna, contexto, colunaChave, chave); });
}

void PREENCHER_COMBO_DOC_SIMPLES(ListaAlvo alvo, const QString &tabela, const QString &coluna)
{
    preencher(alvo, [&] { return db::listaComboDocSimples(tabela, coluna); });
}

void PREENCHER_COMBO_MODULO(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaModulos(); });
}

void PREENCHER_COMBO_STATUS_PROCESSO(ListaAlvo alvo)
{
    preencher(alvo, [] { return db::listaStatusProcesso(); });
}

void PREENCHER_COMBO_RELATORIO(ListaAlvo alvo, const QString &pse)
{
    // Leaves no report chosen; a screen that wants one must choose it after this call, since
    // filling again drops the choice.
    preencher(alvo, [&] { return db::listaRelatorios(pse); });
}

} // namespace arv::ui
